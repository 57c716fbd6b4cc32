#pragma once

#include <optional>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace cc {

struct RayHit {
  Ref<Collider> collider;
  vec3 point;
  vec3 normal;
  float distance;
};

namespace physics {

inline constexpr int kIgnoreRaysLayer = 2;
inline constexpr uint32_t kDefaultRayMask = ~(1u << kIgnoreRaysLayer);

enum class Triggers { Ignore, Hit };

// The nearest hit. A ray does not hit a collider that it starts inside.
std::optional<RayHit> raycast(vec3 origin, vec3 direction, float length, uint32_t layerMask = kDefaultRayMask,
                              Triggers triggers = Triggers::Ignore);

// Every pair of layers meets, in contacts and in triggers, until told otherwise. Lasts for the engine's life.
void setLayersMeet(int first, int second, bool meet);

}  // namespace physics
}  // namespace cc
