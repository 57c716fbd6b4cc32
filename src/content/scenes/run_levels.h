#pragma once

#include "content/scenes/run_scene.h"

namespace cc {

class CrashStats;
class FuelStats;
class Mode_Challenges;

// The challenges, fuel levels and crash levels while a run's scene is being built.
struct LevelScene {
  RunScene& run;
  Ref<Mode_Challenges> mode;
  Ref<FuelStats> fuel;
  Ref<CrashStats> crash;
};

// What a level adds to a run; every run has it, and it switches itself off outside the levels.
void addLevels(RunScene& run);

void addLevelHud(LevelScene& scene);

}  // namespace cc
