/*
 * Pushes player and enemy cars sideways for as long as they touch the trigger.
 */
#include "core/barrier_protector.h"

#include "core/tags.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace cc {
namespace {

constexpr float kPush = 100;  // metres per second squared

}  // namespace

void QJ_BarrierCollisionProtector::OnTriggerStay(Ref<Collider> other) {
  const std::string& tag = other->object()->tag();
  if (tag != tags::kPlayer && tag != tags::kEnemy) return;
  Rigidbody& car = *other->body();
  // As an acceleration, the push is the same for light and heavy cars. It follows the car's own
  // right axis, not the barrier's.
  car.addForce(car.object()->right() * (collisionSide == CollisionSide::Left ? kPush : -kPush),
               ForceMode::Acceleration);
  car.velocity.x = 0;
  car.angularVelocity.y = car.angularVelocity.z = 0;
}

}  // namespace cc
