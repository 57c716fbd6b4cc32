#pragma once

#include "platform/scene/ref.h"

namespace cc {

class Image;
class Object;

// The bar that runs down, from green to red, while a power-up lasts.
class PowerUpBar {
 public:
  PowerUpBar() = default;
  PowerUpBar(Ref<Object> panel, Ref<Image> fill) : panel_(panel), fill_(fill) {}

  void show();
  void hide();
  void tick(float duration);

 private:
  Ref<Object> panel_;
  Ref<Image> fill_;
  bool on_ = false;
  float elapsed_ = 0;
};

}  // namespace cc
