#pragma once

#include "platform/scene/component.h"

namespace cc {

// While the screen is touched, turns a target by the two inputs and keeps the camera looking at it.
class MainMenuCamera : public Component {
 public:
  Ref<Object> target;
  float rotationDamping = 5;
  float minX = 0;
  float maxX = 45;
  float inputX = 0;
  float inputY = 0;

 private:
  void LateUpdate() override;
};

}  // namespace cc
