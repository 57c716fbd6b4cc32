/*
 * Offers the drag race's load jobs and its builder to the run scene.
 */
#pragma once

#include "content/scenes/run_scene.h"

namespace cc {

LoadJobs dragRaceJobs();
void addDragRace(RunScene& scene);

}  // namespace cc
