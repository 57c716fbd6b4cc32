#pragma once

#include "platform/base/error.h"
#include "platform/base/math.h"

// The engine's one seeded generator. Main thread only.
namespace cc::Random {

// A whole number that may be `from` and is never `to`, whichever is the greater; `from` when they are equal.
int range(int from, int to);
float range(float from, float to);
float value();  // 0..1
vec3 insideUnitSphere();

template <class List>
decltype(auto) pick(List& list) {
  return at(list, range(0, int(std::size(list))));
}

}  // namespace cc::Random
