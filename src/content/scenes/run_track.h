#pragma once

#include "content/scenes/run_scene.h"

namespace cc {

// The track race of scene 7: the start panel, the grid of racers, the brake zones and the finishing jump. Only in
// that mode; the road pool to switch off is the world's.
void addTrackRace(RunScene& scene, Ref<Object> roadPooling);
// The racers' cars, in that mode, as the race builds them only once it starts.
LoadJobs trackRaceJobs();

}  // namespace cc
