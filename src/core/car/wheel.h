#pragma once

#include "platform/physics/wheel_collider.h"

namespace cc {

class AudioSource;
class TrailRenderer;
class WVB_CarControllerV3;

// Hands the controller's torque, brake and steering to one wheel, turns its model, and shows and sounds its skids.
class WVB_WheelCollider : public Component {
 public:
  Ref<WVB_CarControllerV3> carController;
  Ref<WheelCollider> wheelCollider;
  Ref<Object> wheelModel;
  Ref<TrailRenderer> skidMark;

  float wheelRPMToSpeed = 0;  // about km/h
  float tractionHelpedSidewaysStiffness = 1;

  bool isGrounded() const { return wheelCollider->groundHit().has_value(); }
  vec2 slip() const;  // forward, sideways
  // The controller calls this at the start of each of its steps.
  void measure();

  // Before the controls write the next inputs, so that what the controller made of the last ones reaches the road:
  // the limit at the road's edge and the fire wheel's throttle.
  int order() const override { return kEarly - 1; }

 private:
  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  bool isFront() const;
  bool isRear() const;
  float torqueShare() const;
  float afterTractionControl(float torque);
  void applyMotor();
  void applyBrakes();
  void applyStabilityBrake();
  void requestBrake(float torque);
  float skidding() const;
  void turnModel();

  Ref<AudioSource> skidSound_;
  float wheelRotation_ = 0;  // degrees
};

}  // namespace cc
