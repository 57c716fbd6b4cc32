/*
 * Turns linear progress into eased progress with one formula for each curve. The out curves use
 * `left`, the part still to go, to run an in curve backward.
 */
#include "platform/tween/ease.h"

#include "platform/base/math.h"

namespace cc {
namespace {

constexpr float kOvershoot = 1.70158f;

// Dips below 0 first: the bracket is negative until t passes 1.70158 / 2.70158, about 0.63.
float inBack(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

// A fall and three rebounds, each a parabola that touches 1 at both ends.
float outBounce(float t) {
  const float x = t * 2.75f;
  const auto hop = [&](float middle, float halfWidth) {
    // At either edge the squares cancel and give 1. The first rebound, half a unit wide each way,
    // sinks to 0.75.
    return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
  };
  return x < 1 ? hop(0, 1) : x < 2 ? hop(1.5f, 0.5f) : x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

}  // namespace

float eased(Ease ease, float t) {
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::OutQuart: return 1 - left * left * left * left;
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return 1 - inBack(left);
    case Ease::OutBounce: return outBounce(t);
  }
  return t;
}

}  // namespace cc
