#pragma once

#include <vector>

#include "platform/base/math.h"

namespace cc {

// A value over time, or over any other input. It holds its end values beyond the first and the last key.
struct Curve {
  enum class Shape {
    Linear,
    Smooth,  // flat tangents at every key
    Step,    // holds each key's value up to the next key
  };

  std::vector<vec2> keys;  // (input, value), by rising input
  Shape shape = Shape::Linear;

  float evaluate(float input) const;
};

}  // namespace cc
