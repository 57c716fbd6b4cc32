/*
 * Knocks over a closed lane's police car and barrier by restarting their tweens, and stands them
 * up again for reuse.
 */
#include "modes/violation_lane.h"

#include "platform/analytics/analytics.h"
#include "platform/tween/tween_animation.h"

namespace cc {
namespace {

void standUp(Ref<Object> prop, vec3 rest) {
  // Must come first, or a tween still running would move the prop off its rest pose again.
  tween::killAll(prop);
  prop->setLocalPosition(rest);
  prop->setLocalRotation(kNoRotation);
}

}  // namespace

void ViolationLane::CarCollided() {
  for (const char* id : {"a", "b"}) {
    tween::restart(PoliceCar, id);
    tween::restart(Barrier, id);
  }
  analytics::send("HitVoilationLane_v1292");
}

void ViolationLane::CarReset() {
  standUp(PoliceCar, PoliceTransform);
  standUp(Barrier, BarrierTransform);
}

}  // namespace cc
