#pragma once

#include "content/models/vehicle/body_design.h"

namespace cc {

// All of a vehicle but its wheels, for shaders/car_body.glsl. A vertex's data.xyz weigh the side, top and end views
// of the body's sheet, and its alpha is how open it lies to the sky.
Mesh makeBodyMesh(const BodyDesign& body, Fineness fineness);

// The stations of the hull's rows of vertices, from the middle of the tail to the middle of the nose.
std::vector<float> hullStations(const BodyDesign& body, Fineness fineness);

}  // namespace cc
