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

// A sprung, spinning wheel that hangs from its object and carries the Rigidbody above it.
class WheelCollider : public Component {
 public:
  float radius = 0.34f;
  float suspensionDistance = 0.04f;
  float forceAppPointDistance = 0.17f;  // above the contact
  float sidewaysStiffness = 1;          // scales the grip across the tyre

  float motorTorque = 0;
  float brakeTorque = 0;
  float steerAngle = 0;

  float rpm() const;
  std::optional<WheelHit> groundHit() const;
};

}  // namespace cc
