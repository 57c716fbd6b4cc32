#pragma once

#include "content/models/scenery/route.h"
#include "platform/render/texture.h"

namespace cc::scenery {

inline constexpr float kDeckEdge = 9.6f;  // how far the surface reaches on a bridge or in a tunnel

// One tile of asphalt and verges, with the light and the casters' shadows painted in. Alpha holds the light alone,
// for the lines that the road's shader draws.
TexturePtr paintRoadSurface(const Roadside& roadside, const Climate& climate, const Mesh& casters);
MeshPtr buildRoadSurface(const Roadside& roadside);

}  // namespace cc::scenery
