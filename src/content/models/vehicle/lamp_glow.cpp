/*
 * Once a frame, late, each lamp's glow is read, clamped to 0..1 and handed to the paintwork and
 * flares.
 */
#include "content/models/vehicle/lamp_glow.h"

namespace cc {

void LampGlow::LateUpdate() {
  for (const Lamp& lamp : lamps) {
    const float glow = clamp01(lamp.light ? lamp.light->intensity : lamp.material->color("_EmissionColor").r);
    paintwork->set(lamp.uniform, glow);
    for (const Ref<LensFlare>& flare : lamp.flares) flare->brightness = glow;
  }
}

}  // namespace cc
