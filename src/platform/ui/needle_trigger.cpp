#include "platform/ui/needle_trigger.h"

namespace cc {

void NeedleTrigger::LateUpdate() {
  const vec3 tip = object()->localRotation() * kUp;
  const float now = glm::degrees(std::atan2(tip.x, tip.y));
  const std::optional<float> before = std::exchange(lastDegrees_, now);
  const float from = before.value_or(now);

  std::vector<Ref<DialZone>> inTurn = zones;
  if (now < from) std::ranges::reverse(inTurn);
  for (const Ref<DialZone>& zone : inTurn) {
    const auto meets = [&](float a, float b) {
      return std::max(a, b) >= zone->fromDegrees && std::min(a, b) < zone->toDegrees;
    };
    const bool wasInside = before && meets(from, from);
    if (!wasInside && meets(from, now) && zone->isActiveAndEnabled()) entered.raise(zone->object());
  }
}

}  // namespace cc
