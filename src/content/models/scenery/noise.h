#pragma once

#include <initializer_list>

#include "platform/base/math.h"

// Scenery draws its chance from here, never from the engine, so that looks cannot change a run.
namespace cc::scenery {

// Eases from 0 at `from` to 1 at `to`; `to` may be the smaller.
inline float ramp(float from, float to, float value) {
  const float t = clamp01((value - from) / (to - from));
  return t * t * (3 - 2 * t);
}

// 1 within `halfWidth` of `center`, easing to 0 over `softness` each side of that edge.
inline float band(float value, float center, float halfWidth, float softness) {
  return ramp(halfWidth + softness, halfWidth - softness, std::abs(value - center));
}

inline Color shade(Color color, float factor) { return {vec3(color) * factor, color.a}; }
inline Color blend(uint32_t from, uint32_t to, float fraction) { return approach(rgb(from), rgb(to), fraction); }

// These three give 0..1. A `period` is a power of two, after which the pattern repeats on both axes.
float hash(int x, int y);
float noise(vec2 point, int period = 1 << 16);
float fractal(vec2 point, int octaves, int period = 1 << 16);

class Dice {
 public:
  explicit Dice(int seed) : seed_(seed) {}

  float operator()(float least = 0, float most = 1) { return glm::mix(least, most, hash(seed_, ++throws_)); }
  bool chance(float odds) { return (*this)() < odds; }
  int below(int count) { return int((*this)(0, float(count))); }
  template <class T>
  T pick(std::initializer_list<T> choices) {
    return choices.begin()[below(int(choices.size()))];
  }
  Color color(std::initializer_list<uint32_t> choices) { return rgb(pick(choices)); }

 private:
  int seed_;
  int throws_ = 0;
};

}  // namespace cc::scenery
