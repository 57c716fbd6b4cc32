#pragma once

#include "platform/scene/component.h"

namespace cc {

class Image;
class Text;
class WVB_CarControllerV3;

// The drag race's tachometer.
class WVB_DashboardInputs : public Component {
 public:
  static constexpr float kFullScaleRpm = 9000;
  static constexpr float kSweepDegrees = 215;
  static constexpr float kFillSpan = 0.7f;  // the middle part of the filler, which the scale takes up

  static float degreesOf(float rpm) { return rpm / kFullScaleRpm * kSweepDegrees; }

  Ref<Object> RPMNeedle;
  Ref<Object> reqRpmNeedle;  // carries the zones round the dial
  Ref<Object> zoneProbe;     // turned by the angle from the shift mark to the needle
  Ref<Image> RpmFiller;
  Ref<Text> gearText, rpmText;  // the second shows the speed
  Ref<Object> shiftMarker;

 private:
  void OnEnable() override;
  void Update() override;
  void bind(Ref<WVB_CarControllerV3> car);

  Ref<WVB_CarControllerV3> carController;
};

}  // namespace cc
