#pragma once

#include "platform/render/texture.h"

namespace cc::scenery {

// A picture whose four channels are stored just as `shade(x, y)` gives them.
template <class Shade>
Bitmap shadePixels(ivec2 size, Shade shade) {
  Bitmap bitmap{size, std::vector<uint8_t>(size_t(size.x) * size.y * 4)};
  uint8_t* out = bitmap.pixels.data();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const vec4 value = shade(x, y);
      for (const float channel : {value.r, value.g, value.b, value.a}) *out++ = uint8_t(clamp01(channel) * 255 + 0.5f);
    }
  }
  return bitmap;
}

// The cube map of an Atmosphere, from the linear light that arrives from each direction.
template <class LightFrom>
CubeMap shadeReflections(int size, LightFrom lightFrom) {
  CubeMap cube;
  for (size_t face = 0; face < cube.faces.size(); ++face) {
    cube.faces[face] = shadePixels({size, size}, [&](int x, int y) {
      const float u = (float(x) + 0.5f) * 2 / float(size) - 1, v = (float(y) + 0.5f) * 2 / float(size) - 1;
      const vec3 directions[] = {{1, -v, -u}, {-1, -v, u}, {u, 1, v}, {u, -1, -v}, {u, -v, 1}, {-u, -v, -1}};
      return vec4(glm::sqrt(lightFrom(glm::normalize(directions[face])) / 6.f), 1);
    });
  }
  return cube;
}

}  // namespace cc::scenery
