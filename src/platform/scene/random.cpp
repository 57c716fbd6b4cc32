/*
 * All draws advance one state in the current world, so the seed and the order of calls fix the
 * results, and one extra draw shifts those that follow.
 */
#include "platform/scene/random.h"

#include "platform/scene/world.h"

namespace cc::Random {
namespace {

// SplitMix64: small, and the same on every standard library.
uint32_t nextBits() {
  uint64_t bits = World::current().randomState += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return uint32_t((bits ^ bits >> 31) >> 32);
}

}  // namespace

int range(int from, int to) {
  // Widened because the distance can overflow an int. range(3, 0) has span -3 and steps 0..2,
  // giving 3, 2 or 1.
  const int64_t span = int64_t(to) - from;
  const auto steps = int64_t(nextBits() * uint64_t(std::abs(span)) >> 32);
  return int(span < 0 ? from - steps : from + steps);
}

float value() { return float(nextBits() >> 8) / float(1 << 24); }

float range(float from, float to) { return from + (to - from) * value(); }

vec3 insideUnitSphere() {
  while (true) {
    const vec3 point{range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace cc::Random
