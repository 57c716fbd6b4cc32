/*
 * Casts rays by testing the registered colliders one after another, and passes layer settings on
 * to the physics world.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"

namespace cc::physics {

// Queries see the colliders where their objects are now, also between steps.
std::optional<RayHit> raycast(vec3 origin, vec3 direction, float length, uint32_t layerMask, Triggers triggers) {
  const vec3 heading = normalizedOrZero(direction);
  std::optional<RayHit> nearest;
  for (const Shape& shape : physicsWorld().shapes()) {
    Collider& collider = *shape.collider;
    if (collider.isTrigger && triggers == Triggers::Ignore) continue;
    // Moves the layer's bit down to the lowest place: layer 2 under the default mask gives 0 and
    // is skipped.
    if (!(layerMask >> (collider.object()->layer & 31) & 1)) continue;
    if (const auto crossing = Box::of(collider).crossedBy(toBullet(origin), toBullet(heading), length)) {
      // Each hit shortens the ray, so a later collider counts only if it is no farther, and the
      // last one found is the nearest.
      length = float(crossing->distance);
      nearest = RayHit{&collider, origin + heading * length, fromBullet(crossing->normal), length};
    }
  }
  return nearest;
}

void setLayersMeet(int first, int second, bool meet) { physicsWorld().setLayersMeet(first, second, meet); }

}  // namespace cc::physics
