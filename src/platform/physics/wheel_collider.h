#pragma once

#include <optional>

#include "platform/physics/collider.h"

namespace cc {

struct WheelHit {
  Ref<Collider> collider;
  dvec3 point;
  vec3 normal;
  float forwardSlip;
  float sidewaysSlip;
};

// A sprung, spinning wheel that hangs from its object and carries the Rigidbody above it. It rolls on fixed
// colliders only.
class WheelCollider : public Component {
 public:
  float radius = 0.34f;
  float suspensionDistance = 0.04f;
  float forceAppPointDistance = 0.17f;  // above the contact
  float sidewaysStiffness = 1;          // scales the grip across the tyre

  float spring = 120000;  // newtons per metre, about the middle of the travel
  float damper = 9000;
  float wheelInertia = 1.5f;
  float forwardFriction = 2.5f;  // the most force along and across the tyre, per unit of load
  float sidewaysFriction = 6;
  float sideRate = 45;  // per second; how fast sideways sliding dies away
  // An arcade aid for rear wheels: they steer by this many times the body's yaw from the z axis, and by `steerAngle`
  // on top, or with the front wheels while the yaw is frozen. 0 is a wheel that follows `steerAngle` alone.
  float yawSteering = 0;

  float motorTorque = 0;
  float brakeTorque = 0;
  float steerAngle = 0;

  float rpm() const { return spin_ * 30 / kPi; }
  std::optional<WheelHit> groundHit() const { return hit_; }
  // How far the wheel's centre hangs below its object, 0 to `suspensionDistance`.
  float extension() const { return std::clamp(reach_, 0.f, suspensionDistance); }

 private:
  friend class Vehicle;

  void OnEnable() override;
  void OnDisable() override;

  std::optional<WheelHit> hit_;
  float spin_ = 0;   // radians per second
  float reach_ = 0;  // the extension that would touch the ground; negative when the wheel is pressed into it
};

}  // namespace cc
