#pragma once

#include "platform/render/mesh.h"
#include "platform/scene/object.h"

namespace cc {

namespace scenery {
struct Climate;
}

// A bunch of party balloons, 3 m tall, with its origin at the knot of their strings.
Ref<Object> buildBalloonModel();

// A few hot-air balloons spread over the sky round the origin, with the climate's light baked in.
MeshPtr buildHotAirBalloons(const scenery::Climate& climate);

}  // namespace cc
