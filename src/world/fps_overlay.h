#pragma once

#include "platform/scene/component.h"

namespace cc {

class Text;

// Shows the frame time in the top left corner, in every scene.
class Fps1 : public Component {
  static inline Ref<Fps1> instance;

  void Awake() override;
  void Update() override;

  Ref<Text> label_;
  float smoothedFrame_ = 0;
};

}  // namespace cc
