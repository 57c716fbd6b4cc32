/*
 * Returns the shadow to its rest pose each frame and, while the model flies, drops it onto the
 * asphalt straight below and lays it along the road's slope.
 */
#include "core/car/ground_shadow.h"

#include "core/layers.h"
#include "platform/physics/physics.h"

namespace cc {
namespace {

constexpr float kLeastFlight = 0.1f;
constexpr float kHighestFlight = 30;

}  // namespace

void GroundShadow::LateUpdate() {
  // The reset comes first because translate moves the shadow on from where it is; without it the
  // drops would add up from frame to frame.
  shadow->setLocalPosition(restPosition_);
  shadow->setLocalRotation(kNoRotation);
  const vec3 origin = object()->position();
  if (origin.y < kLeastFlight) return;
  const auto road = physics::raycast(origin, -kUp, kHighestFlight, 1u << layers::kAsphalt);
  if (!road || road->distance < kLeastFlight) return;
  shadow->translate(-kUp * road->distance);
  shadow->setRotation(lookRotation(glm::cross(object()->right(), road->normal), road->normal));
}

}  // namespace cc
