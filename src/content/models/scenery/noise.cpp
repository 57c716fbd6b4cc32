/*
 * Makes repeatable chance without stored state: hash() scrambles a grid point, noise() blends the
 * four around a place, and fractal() sums finer and fainter layers of that.
 */
#include "content/models/scenery/noise.h"

namespace cc::scenery {

float hash(int x, int y) {
  uint32_t bits = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
  bits = (bits ^ bits >> 13) * 1274126177u;
  bits = (bits ^ bits >> 15) * 2246822519u;
  return float(bits >> 16) / 65536;
}

float noise(vec2 point, int period) {
  // A cast rounds towards zero, so negatives step down one: -0.3 gives cell -1 and fraction 0.7.
  const int x = int(point.x) - (point.x < 0), y = int(point.y) - (point.y < 0), mask = period - 1;
  const float u = ramp(0, 1, point.x - float(x)), v = ramp(0, 1, point.y - float(y));
  const auto row = [&](int line) {
    return glm::mix(hash(x & mask, line & mask), hash((x + 1) & mask, line & mask), u);
  };
  return glm::mix(row(y), row(y + 1), v);
}

float fractal(vec2 point, int octaves, int period) {
  float sum = 0, total = 0, weight = 1;
  for (int octave = 0; octave < octaves; ++octave, weight /= 2) {
    // The period doubles with the frequency, so every layer repeats over the same distance.
    sum += weight * noise(point * float(1 << octave), period << octave);
    total += weight;
  }
  return sum / total;
}

}  // namespace cc::scenery
