/*
 * Builds one static set of boxes for the road and its two sides, each 4,000,000 long and so
 * reaching 2,000,000 either way from z = 0. Each side gets a solid barrier and, around it, a
 * slightly wider trigger that carries the collision protector and knows which side it is on.
 */
#include "content/prefabs/road_colliders.h"

#include "core/barrier_protector.h"
#include "core/layers.h"
#include "platform/physics/collider.h"

namespace cc {
namespace {

constexpr float kLength = 4e6f;  // centred on z = 0
constexpr float kGroundWidth = 120;
constexpr float kThickness = 10;
constexpr float kBarrierFace = 7.2f;
constexpr float kBarrierHeight = 40;  // far above the rail, so that no jump clears it
constexpr float kGuardDepth = 0.08f;

Ref<Collider> addStrip(Ref<Object> root, const char* name, int layer, vec2 center, vec2 size) {
  const Ref<Object> strip = root->addChild(name, {center, 0});
  strip->layer = layer;
  const Ref<Collider> collider = strip->add<Collider>();
  collider->size = {size, kLength};
  return collider;
}

}  // namespace

Ref<Object> buildRoadColliders() {
  using Side = QJ_BarrierCollisionProtector::CollisionSide;
  const Ref<Object> root = newObject("Road Colliders");
  addStrip(root, "Road", layers::kAsphalt, {0, -kThickness / 2}, {kGroundWidth, kThickness});
  for (const Side side : {Side::Left, Side::Right}) {
    // The centre lies half a thickness beyond the face: 7.2 + 5 = 12.2, negative on the left. The
    // guard is 0.08 wider each way, so its inner face is at 7.12 and a car touches it before the
    // solid barrier.
    const vec2 center{(kBarrierFace + kThickness / 2) * (side == Side::Left ? -1 : 1), 0};
    addStrip(root, "Barrier", layers::kBarrier, center, {kThickness, 2 * kBarrierHeight});
    const Ref<Collider> guard =
        addStrip(root, "Barrier Guard", layers::kBarrier, center, {kThickness + 2 * kGuardDepth, 2 * kBarrierHeight});
    guard->isTrigger = true;
    guard->object()->add<QJ_BarrierCollisionProtector>()->collisionSide = side;
  }
  return root;
}

}  // namespace cc
