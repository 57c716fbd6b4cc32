#pragma once

#include "content/models/vehicle/body_design.h"

// The right half of a body as two smooth surfaces, before the arches are cut.
namespace cc {

// A hull station runs 0..1 from tail to nose, 1..2 round the nose's edge and 2..3 across its face to the centre line;
// 0..-1 and -1..-2 do the same at the tail. A girth runs from 0 at the sill to kHullGirth at the centre line.
inline constexpr float kHullGirth = 12;
inline constexpr float kHullShoulderGirth = 8.5f;
vec3 hullPoint(const BodyDesign& body, float station, float girth);
vec3 hullNormal(const BodyDesign& body, float station, float girth);
// The station and girth at which the flank passes through (z, y).
vec2 findOnFlank(const BodyDesign& body, float z, float y);
// The point of the front (1) or rear (-1) that lies at (x, y).
vec3 findOnEnd(const BodyDesign& body, float end, vec2 place);

// A cabin station runs 0..1 from rear to front, and a girth from 0 at the belt to kCabinGirth at the centre line.
inline constexpr float kCabinGirth = 5;
vec3 cabinPoint(const BodyDesign& body, float station, float girth);
vec3 cabinNormal(const BodyDesign& body, float station, float girth);

// The right-hand wheel's outer face.
float wheelFaceX(const BodyDesign& body, float axleZ);

}  // namespace cc
