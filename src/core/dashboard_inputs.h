#pragma once

#include "platform/scene/component.h"

namespace cc {

class Image;
class Text;
class WVB_CarControllerV3;

// The tachometer.
class WVB_DashboardInputs1 : public Component {
 public:
  static constexpr float kFullScaleRpm = 8000;
  static constexpr float kSweepDegrees = 222;

  Ref<Object> RPMNeedle;
  Ref<Image> RpmFiller;  // a whole turn from the bottom, of which the dial takes the middle
  Ref<Text> CurrentGearTex;

 private:
  void OnEnable() override;
  void LateUpdate() override;
  void bind(Ref<WVB_CarControllerV3> car);

  Ref<WVB_CarControllerV3> carController;
  float RPM = 0;
};

}  // namespace cc
