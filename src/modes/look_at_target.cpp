/*
 * Turns an object smoothly toward its target after the frame's updates, and throws a one-time
 * burst when it meets the road.
 */
#include "modes/look_at_target.h"

#include "core/layers.h"
#include "core/tags.h"
#include "platform/physics/collider.h"

namespace cc {
namespace {

constexpr float kNearestTarget = 0.001f;
constexpr float kBurstSeconds = 1;

}  // namespace

void LookAtTarget::LateUpdate() {
  if (!target) {
    const Ref<Object> cameraPoint = findWithTag(tags::kCameraPoint);
    if (!cameraPoint) return;
    target = cameraPoint->root();
  }
  const vec3 toTarget = target->precisePosition() - object()->precisePosition();
  // A vector of almost no length gives no direction to look in.
  if (glm::length(toTarget) <= kNearestTarget) return;
  // Closes a share of the remaining angle: at speed 8 and a 0.02 s frame, 16%.
  object()->setRotation(slerp(object()->rotation(), lookRotation(toTarget), speed * Time::deltaTime()));
}

void LookAtTarget::OnTriggerEnter(Ref<Collider> other) {
  if (other->object()->layer == layers::kAsphalt) hitRoad();
}

void LookAtTarget::hitRoad() {
  // Emptying the prefab makes a second call do nothing.
  if (RoadHitParticles) destroy(instantiate(std::exchange(RoadHitParticles, {}), object()->position()), kBurstSeconds);
}

}  // namespace cc
