#pragma once

#include "platform/scene/component.h"

namespace cc {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// World axes along or about which a body may not move.
namespace freeze {
enum : unsigned {
  kNone = 0,
  kPositionX = 1,
  kPositionY = 2,
  kPositionZ = 4,
  kRotationX = 8,
  kRotationY = 16,
  kRotationZ = 32,
  kRotation = kRotationX | kRotationY | kRotationZ,
  kAll = kPositionX | kPositionY | kPositionZ | kRotation,
};
}  // namespace freeze

// Moves its object, with the colliders on it and below it. Between steps the object shows an interpolated pose.
// Setting the object's position or rotation puts the body there. Every field may change at any time.
class Rigidbody : public Component {
 public:
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  float maxAngularVelocity = 7;  // radians per second
  bool useGravity = true;
  bool isKinematic = false;
  unsigned constraints = freeze::kNone;
  vec3 centerOfMass{0};  // local
  vec3 inertia{0};       // about the local axes; zero: worked out from the colliders

  float frozenYawDecay = 0;  // per second: while its yaw is frozen, the body turns back to face along z

  vec3 velocity{0};
  vec3 angularVelocity{0};  // radians per second

  // Forces act in the next step.
  void addForce(vec3 force, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(vec3 force, dvec3 position, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(vec3 torque, ForceMode mode = ForceMode::Force);
  void addExplosionForce(float force, vec3 center, float radius, float upwardsModifier);

 private:
  friend class Body;

  // What the next step is to add.
  struct Load {
    vec3 force{0};
    vec3 torque{0};
    vec3 impulse{0};
    vec3 angularImpulse{0};
    vec3 angularAcceleration{0};
    vec3 spinChange{0};
  };

  void OnEnable() override;
  void OnDisable() override;

  Load load_;
};

}  // namespace cc
