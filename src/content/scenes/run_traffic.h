#pragma once

#include "content/scenes/run_scene.h"

namespace cc {

void addTraffic(RunScene& scene);
// The spawner that suits the mode, and the sweeper.
void addPickUps(RunScene& scene);

}  // namespace cc
