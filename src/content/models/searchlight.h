#pragma once

#include "platform/scene/ref.h"

namespace cc {

class Object;

// A cone of light along its parent's +z, long enough to reach from the helicopter to the car.
Ref<Object> buildSearchBeam(Ref<Object> parent);
// The red sight that the beam throws on the road.
Ref<Object> buildRoadSight(Ref<Object> parent);

}  // namespace cc
