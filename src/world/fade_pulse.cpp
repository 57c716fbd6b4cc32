/*
 * Sets two timers at the start, each of which stops the same tween and restarts it with another
 * end value.
 */
#include "world/fade_pulse.h"

namespace cc {

void NewBehaviourScript::Start() {
  after(kRiseAt, [this] { runTo(1); });
  after(kFallAt, [this] { runTo(0); });
}

void NewBehaviourScript::runTo(float endValue) {
  dt->stop();
  dt->endValue = endValue;
  dt->restart();
}

}  // namespace cc
