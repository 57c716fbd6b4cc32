#pragma once

#include "content/models/scenery/site.h"

namespace cc::scenery {

inline constexpr vec3 kRailTop{-17.5f, 0.75f, 0};

// One tile of track beside the road, on piers where the land falls away.
void railway(Site& site);
// An engine and its coaches, heading along +z with the engine's nose at the origin.
Mesh buildTrain(const Climate& climate);

}  // namespace cc::scenery
