/*
 * Takes one Rigidbody through a step and places its object between steps. accelerate turns the
 * collected loads into velocities on the Bullet body, and advance moves the pose by what has
 * become of them and writes them back to the fields. current_ is the true pose, previous_ the one
 * to interpolate from and shown_ the one last seen on the object. adoptMoves finds the game's
 * changes by comparing the object with shown_, so the body's own writes have to go through show.
 */
#include "platform/physics/body.h"

#include <LinearMath/btTransformUtil.h>

#include "platform/physics/collider.h"

namespace cc {
namespace {

// Bullet takes a mass of 0 for an immovable body, so a movable one never gets less than this.
constexpr float kLeastMass = 1e-4f;

// 1 for each of three axes that is free; `firstBit` is the constraint on the first of them.
btVector3 freeAxes(unsigned constraints, unsigned firstBit) {
  const auto isFree = [&](int axis) { return constraints & firstBit << axis ? 0.0 : 1.0; };
  return {isFree(0), isFree(1), isFree(2)};
}

btVector3 finiteOrZero(const btVector3& vector) { return std::isfinite(vector.length2()) ? vector : kNoMotion; }

vec3 solidSize(const Object& object) {
  for (const Ref<Collider>& collider : object.getAllInChildren<Collider>()) {
    if (!collider->isTrigger) return collider->size * collider->object()->worldScale();
  }
  return vec3(1);
}

}  // namespace

Body::Body(Rigidbody& owner) : fields(owner), current_(objectPose()), previous_(current_), shown_(current_) {}

Body::Pose Body::objectPose() const {
  const Object& object = *fields.object();
  return {object.precisePosition(), object.rotation()};
}

void Body::adoptMoves(Turn turn) {
  const Pose now = objectPose();
  // Axis by axis, so that a sideways nudge does not cost the body the distance by which its picture lags.
  for (int axis = 0; axis < 3; ++axis) {
    // With x at 9 before the step, 10 after it and 9.5 shown, a game that changes only z leaves x
    // equal to shown_, and the body keeps its 10.
    if (now.position[axis] != shown_.position[axis]) {
      current_.position[axis] = previous_.position[axis] = now.position[axis];
    }
  }
  if (now.rotation != shown_.rotation) {
    current_.rotation = now.rotation;
    if (turn == Turn::Jump) previous_.rotation = now.rotation;
  }
  shown_ = now;
}

void Body::show(float fraction) {
  // Measured back from the current pose, so that a fraction of 1 gives exactly that pose. From 2
  // to 4 at 0.25 it is 4 - 2 * 0.75 = 2.5.
  const dvec3 position = current_.position + (previous_.position - current_.position) * double(1 - fraction);
  const bool turning = fraction < 1 && previous_.rotation != current_.rotation;
  const quat rotation = turning ? slerp(previous_.rotation, current_.rotation, fraction) : current_.rotation;
  Object& object = *fields.object();
  if (position != shown_.position) object.setPrecisePosition(position);
  if (rotation != shown_.rotation) object.setRotation(rotation);
  // Read back and not copied, so that any rounding inside the object is not taken for a move by
  // the game.
  shown_ = objectPose();
}

vec3 Body::inertia() {
  if (fields.inertia != vec3(0)) return fields.inertia;
  if (inertiaPerKilogram_ == vec3(0)) {
    const vec3 size = solidSize(*fields.object());
    const vec3 squares = size * size;
    // A solid box has (y * y + z * z) / 12 about x, which is the sum of the squares less its own.
    // Size (1, 2, 3) gives (13, 10, 5) / 12.
    inertiaPerKilogram_ = (squares.x + squares.y + squares.z - squares) / 12.f;
  }
  return inertiaPerKilogram_ * fields.mass;
}

void Body::describeToBullet() {
  const unsigned frozen = fields.isKinematic ? unsigned(freeze::kAll) : fields.constraints;
  const btQuaternion rotation = toBullet(current_.rotation);
  const btVector3 center = toBullet(current_.position) + quatRotate(rotation, toBullet(fields.centerOfMass));
  if (frozen == freeze::kAll) {
    bullet.setMassProps(0, kNoMotion);
  } else {
    bullet.setMassProps(std::max(fields.mass, kLeastMass), toBullet(inertia()));
  }
  bullet.setLinearFactor(freeAxes(frozen, freeze::kPositionX));
  bullet.setAngularFactor(freeAxes(frozen, freeze::kRotationX));
  // Comes last because Bullet works out the world inertia here from the mass properties set above,
  // and accelerate reads it.
  bullet.setCenterOfMassTransform(btTransform(rotation, center));
}

void Body::accelerate(double step) {
  describeToBullet();
  // Emptied as it is read, so that a load acts in one step only, even on a body that cannot move.
  const Rigidbody::Load load = std::exchange(fields.load_, {});
  const btVector3 impulse = toBullet(load.force) * step + toBullet(load.impulse);
  const btVector3 angularImpulse = toBullet(load.torque) * step + toBullet(load.angularImpulse);

  btVector3 velocity = toBullet(fields.velocity) / (1 + fields.drag * step) + impulse * bullet.getInvMass();
  if (fields.useGravity) velocity[1] -= kGravity * step;
  const btVector3 spin = toBullet(fields.angularVelocity) / (1 + fields.angularDrag * step) +
                         bullet.getInvInertiaTensorWorld() * angularImpulse +
                         toBullet(load.angularAcceleration) * step + toBullet(load.spinChange);
  bullet.setLinearVelocity(finiteOrZero(velocity) * bullet.getLinearFactor());
  bullet.setAngularVelocity(finiteOrZero(spin) * bullet.getAngularFactor());
  impact_ = {};
}

void Body::noteImpact(double fractionOfStep, double closingSpeed) {
  // Called before the contacts are solved, so this is still the velocity before the hit. Sides
  // that draw apart have a closing speed below 0 and leave no mark.
  if (closingSpeed > impact_.closingSpeed) impact_ = {fractionOfStep, closingSpeed, bullet.getLinearVelocity()};
}

void Body::advance(double step) {
  if (!isMovable()) {
    // A kinematic body keeps the velocity that it was given for when it is let go.
    if (!fields.isKinematic) fields.velocity = fields.angularVelocity = vec3(0);
    return;
  }
  const btVector3 velocity = bullet.getLinearVelocity() * bullet.getLinearFactor();
  btVector3 spin = bullet.getAngularVelocity() * bullet.getAngularFactor();
  if (spin.length() > fields.maxAngularVelocity) spin *= fields.maxAngularVelocity / spin.length();

  // Up to its hardest impact the body travels as it did before, so that it stops at the obstacle and not short of it.
  btTransform pose;
  // Going 8 before a hit at a quarter of the step and 0 after it, the body moves at 2 throughout
  // and so covers just the way to the obstacle. Without a hit the fraction is 0 and the final
  // velocity counts alone.
  btTransformUtil::integrateTransform(bullet.getWorldTransform(),
                                      velocity.lerp(impact_.velocityBefore, impact_.fraction), spin, step, pose);
  bullet.setWorldTransform(pose);
  current_ = {fromBullet(pose * -toBullet(fields.centerOfMass)), fromBullet(pose.getRotation())};
  decayYaw(step);
  fields.velocity = fromBullet(velocity);
  fields.angularVelocity = fromBullet(spin);
  show(1);
}

void Body::decayYaw(double step) {
  if (fields.frozenYawDecay <= 0 || !(fields.constraints & freeze::kRotationY)) return;
  const vec3 forward = current_.rotation * kForward;
  const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
  // Clamped so that the turn ends at 0 and does not swing past it. A yaw of 40 with decay 5 and
  // step 0.02 loses a tenth and becomes 36.
  current_.rotation = angleAxis(-yaw * clamp01(fields.frozenYawDecay * float(step)), kUp) * current_.rotation;
}

}  // namespace cc
