/*
 * Blends between the two keys around the input.
 */
#include "platform/scene/curve.h"

namespace cc {

float Curve::evaluate(float input) const {
  if (keys.empty()) return 0;
  // Strictly greater, so an input on a key yields that key's value and the division below never
  // meets zero.
  const auto next = std::ranges::find_if(keys, [&](vec2 key) { return key.x > input; });
  if (next == keys.begin()) return keys.front().y;
  const vec2 from = *(next - 1);
  if (next == keys.end() || shape == Shape::Step) return from.y;
  const float t = (input - from.x) / (next->x - from.x);
  return glm::mix(from.y, next->y, shape == Shape::Smooth ? t * t * (3 - 2 * t) : t);
}

}  // namespace cc
