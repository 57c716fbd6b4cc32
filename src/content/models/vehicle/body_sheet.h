#pragma once

#include "content/models/vehicle/body_design.h"
#include "platform/render/texture.h"

namespace cc {

// The metres that a body's sheet covers: length, height, half width, and the height of its two end views.
vec4 sheetExtent(const BodyDesign& body);

// Glass, lamps, grilles and seams, drawn from the side, from above and from both ends on a clear ground.
// shaders/car_body.glsl projects them on the body.
Texture makeBodySheet(const BodyDesign& body, Fineness fineness);

}  // namespace cc
