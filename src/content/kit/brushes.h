#pragma once

#include <fmt/format.h>

#include "content/kit/theme.h"
#include "platform/render/painter.h"

// Small strokes that the kit's sprites share.
namespace cc::brush {

inline Color white(float alpha) { return {1, 1, 1, alpha}; }
inline Color lighter(Color color, float amount) { return glm::mix(color, white(color.a), amount); }
inline Color darker(Color color, float amount) { return glm::mix(color, withAlpha(theme::kInk, color.a), amount); }

// Tells colours apart in a drawing's key.
inline std::string keyOf(Color color) {
  const glm::ivec4 bytes(color * 255.f);
  return fmt::format("{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a);
}

inline Painter& downward(Painter& painter, float top, float bottom, Color from, Color to) {
  return painter.linearGradient({0, top}, {0, bottom}, {{0, from}, {1, to}});
}

// A soft halo that reaches that far from the path, which it keeps.
inline Painter& halo(Painter& painter, Color color, float reach) {
  constexpr int kRings = 7;
  painter.color(withAlpha(color, color.a / kRings));
  for (int ring = 1; ring <= kRings; ++ring) painter.strokeKeep(2 * reach * float(ring) / kRings);
  return painter;
}

inline std::vector<vec2> starPoints(vec2 center, float outer, float inner, int points = 5) {
  std::vector<vec2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    const float angle = kPi * float(i) / float(points);
    corners.push_back(center + vec2(std::sin(angle), -std::cos(angle)) * (i % 2 ? inner : outer));
  }
  return corners;
}

}  // namespace cc::brush
