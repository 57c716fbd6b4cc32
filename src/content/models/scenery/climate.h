#pragma once

#include <vector>

#include "platform/base/math.h"

namespace cc::scenery {

// A line of hills on the horizon. Heights in the sky are tangents of the angle above the horizon.
struct Ridge {
  float height;
  int peaks;  // all the way round; a power of two
  Color lit;
  Color shaded;
  float snowLine = 1;  // as a share of `height`
};

// The light, the air and the horizon of a world.
struct Climate {
  bool night = false;
  vec3 sunDirection;  // or the moon's
  vec3 sunLight;
  vec3 skyLight;
  vec3 groundLight;
  Color haze;  // alpha is its strength at the far plane

  Color zenith;
  Color midSky;
  Color horizon;
  Color cloudLit;
  Color cloudShaded;
  float cloudFrom = 0.55f;    // higher is clearer
  std::vector<Ridge> ridges;  // the farthest first
  bool seaside = false;       // open water on the left, and a city ahead and behind
  Color farGround;

  Color asphalt;
};

}  // namespace cc::scenery
