#pragma once

#include "content/scenes/run_scene.h"

namespace cc {

class CheckPoint;

// Both do nothing outside an endless run.
LoadJobs pitStopJobs();
void addPitLane(RunScene& scene);

// The pit lane's interface.
void addPitDistanceDisplay(RunScene& scene, CheckPoint& pit);
void addPitGarage(RunScene& scene, Ref<CheckPoint> pit);

}  // namespace cc
