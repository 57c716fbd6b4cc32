#pragma once

#include "content/models/mesh_builder.h"

namespace cc {

// What a vehicle's surface is made of. A vertex carries it in data.w; shaders/car_finish.glsl lists the same order.
enum class Finish { Paint, CabinPaint, Rubber, Matte, Satin, Gloss, Alloy, Chrome, Glow, Beacon };

// Painted surfaces take the car's colour, and use their vertex colour to place the decal, so it is black by default.
inline MeshBuilder& coat(MeshBuilder& builder, Finish finish, Color color = rgb(0)) {
  return builder.paint(color, {0, 0, 0, float(finish)});
}

// 0 at `from`, 1 at `to` and eased between; either may be the greater.
inline float ramp(float from, float to, float value) {
  const float t = clamp01((value - from) / (to - from));
  return t * t * (3 - 2 * t);
}

inline float fraction(int step, int steps) { return float(step) / float(steps); }

// How finely a vehicle is built: about 2, 4, 10 and 22 thousand triangles. A software rasteriser shades
// whole blocks of pixels for each triangle, so finer meshes cost far more than they show.
enum class Fineness { Far, Near, Race, Garage };

template <class T>
T byFineness(Fineness fineness, T far, T near, T race, T garage) {
  return std::array{far, near, race, garage}[size_t(fineness)];
}

}  // namespace cc
