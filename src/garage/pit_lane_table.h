#pragma once

#include <vector>

namespace cc {

struct PitLaneTable {
  std::vector<int> distances;  // metres between stops, by world
  int neonLightsPrice = 0;
  int windowTintPrice = 0;
};

// assets/pit_lane.toml, read and checked at the first call.
const PitLaneTable& pitLaneTable();

}  // namespace cc
