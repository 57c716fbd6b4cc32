/*
 * Darkens all four halos, then lights red and blue alternately, swapping every tenth of a second.
 */
#include "world/barrier_lights.h"

namespace cc {
namespace {

constexpr float kFlashSeconds = 0.1f;

}  // namespace

void BarrierLights::OnEnable() {
  // Ends any flash still running, so that two never fight over the halos.
  stopAllRoutines();
  startRoutine(flash());
}

Routine BarrierLights::flash() {
  light(false, false);
  for (bool red = true;; red = !red) {
    co_await RealSeconds(kFlashSeconds);
    light(red, !red);
  }
}

void BarrierLights::light(bool red, bool blue) {
  redHalo->setActive(red);
  redHalo1->setActive(red);
  blueHalo->setActive(blue);
  blueHalo1->setActive(blue);
}

}  // namespace cc
