#pragma once

#include "platform/scene/component.h"

namespace cc {

class Text;
class WVB_CarControllerV3;

// A developer's read-out of the car, which the car settings switch on.
class CarTelemetry : public Component {
 public:
  Ref<WVB_CarControllerV3> carController;

 private:
  void Update() override;

  Ref<Text> readOut_;
};

}  // namespace cc
