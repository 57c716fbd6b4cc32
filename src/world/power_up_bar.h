#pragma once

#include "platform/scene/ref.h"

namespace cc {

class Image;

// The bar that runs down, from green to red, while a power-up lasts. Its image's parent is its panel.
class PowerUpBar {
 public:
  Ref<Image> image;

  void show();
  void hide();
  void tick(float duration);

 private:
  bool on_ = false;
  float elapsed_ = 0;
};

}  // namespace cc
