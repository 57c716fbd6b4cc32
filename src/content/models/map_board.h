#pragma once

#include <array>

#include "platform/scene/object.h"
#include "platform/scene/scenes.h"

namespace cc {

inline constexpr int kMapEnvironments = 6;
inline constexpr int kMapModes = 5;

// The table-top map of the menu: an island for each environment and a pad for each mode, on a lit board that stands
// upright, facing -z, far from the garage room. Distances are map units.
struct MapBoard {
  Ref<Object> root;
  std::array<Ref<Object>, kMapEnvironments> environments;  // above the middle of each island
  std::array<Ref<Object>, kMapModes> modes;                // above each pad
};

LoadJobs mapBoardJobs();
MapBoard buildMapBoard(vec3 centre);

}  // namespace cc
