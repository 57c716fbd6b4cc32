/*
 * Gathers pushes and turns into the load that the next step adds; no velocity changes here. Each
 * push is sorted by whether it acts at once or through the step, and by whether mass weakens it. A
 * blast becomes a push at a point, which becomes a push plus a turn about the centre of mass.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/physics_world.h"

namespace cc {
namespace {

bool isSudden(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
bool ignoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

}  // namespace

void Rigidbody::OnEnable() { physicsWorld().add(*this); }

void Rigidbody::OnDisable() {
  physicsWorld().remove(*this);
  // Otherwise pushes from before would act once the body is enabled again.
  load_ = {};
}

// A push that ignores mass is stored multiplied by it: an acceleration of 3 on a mass of 2 adds a
// force of 6.
void Rigidbody::addForce(vec3 force, ForceMode mode) {
  (isSudden(mode) ? load_.impulse : load_.force) += ignoresMass(mode) ? force * mass : force;
}

void Rigidbody::addForceAtPosition(vec3 force, dvec3 position, ForceMode mode) {
  addForce(force, mode);
  // Subtracts in double before narrowing, which keeps the lever exact far from the origin.
  const vec3 lever = vec3(position - object()->precisePosition()) - object()->rotation() * centerOfMass;
  (isSudden(mode) ? load_.angularImpulse : load_.torque) += glm::cross(lever, ignoresMass(mode) ? force * mass : force);
}

void Rigidbody::addRelativeTorque(vec3 torque, ForceMode mode) {
  const vec3 inWorld = object()->rotation() * torque;
  // Mass alone cannot turn a spin change into a torque, so these keep fields of their own.
  if (ignoresMass(mode)) {
    (isSudden(mode) ? load_.spinChange : load_.angularAcceleration) += inWorld;
  } else {
    (isSudden(mode) ? load_.angularImpulse : load_.torque) += inWorld;
  }
}

// The blast strikes the side that faces it, which sets the body tumbling, and fades to nothing at the radius.
void Rigidbody::addExplosionForce(float force, vec3 center, float radius, float upwardsModifier) {
  const Ref<Collider> collider = object()->getInChildren<Collider>();
  const vec3 position = object()->position();
  const vec3 struck = collider ? collider->bounds().closestPoint(center) : position;
  // A radius of 10 and a struck point 4 away give 0.6. A radius of zero or less means full
  // strength at any distance.
  const float strength = radius > 0 ? clamp01(1 - glm::distance(struck, center) / radius) : 1;
  addForceAtPosition(normalizedOrZero(position - center + kUp * upwardsModifier) * force * strength, struck);
}

}  // namespace cc
