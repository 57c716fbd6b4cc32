/*
 * Keeps box and wheel colliders in the physics world while they are enabled, and works out body()
 * and bounds() afresh from the scene at each call.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/wheel_collider.h"

namespace cc {

Ref<Rigidbody> Collider::body() const { return object()->getInParent<Rigidbody>(); }

Bounds Collider::bounds() const {
  const Box box = Box::of(*this);
  return {fromBullet(box.pose.getOrigin() - box.reach()), fromBullet(box.pose.getOrigin() + box.reach())};
}

void Collider::OnEnable() { physicsWorld().add(*this); }
void Collider::OnDisable() { physicsWorld().remove(*this); }

void WheelCollider::OnEnable() { physicsWorld().add(*this); }
void WheelCollider::OnDisable() { physicsWorld().remove(*this); }

}  // namespace cc
