#include "platform/ui/quad_writer.h"

namespace cc {
namespace {

// A rectangle after at most two cuts.
struct Polygon {
  std::array<vec2, 8> points;
  size_t count = 0;
};

Polygon cut(const Polygon& whole, const HalfPlane& plane) {
  Polygon kept;
  for (size_t i = 0; i < whole.count; ++i) {
    const vec2 from = whole.points[i], to = whole.points[(i + 1) % whole.count];
    const float a = glm::dot(plane.normal, from) - plane.distance, b = glm::dot(plane.normal, to) - plane.distance;
    if (a >= 0) kept.points.at(kept.count++) = from;
    if (a * b < 0) kept.points.at(kept.count++) = glm::mix(from, to, a / (a - b));
  }
  return kept;
}

}  // namespace

void QuadWriter::write(const Rect& rect, const TexturePtr& texture, const Rect& uv,
                       std::span<const HalfPlane> cuts) const {
  if (isEmpty(rect) || isEmpty(intersection(placement.boundsOf(rect), clip))) return;
  Polygon polygon{{rect.min, vec2(rect.max.x, rect.min.y), rect.max, vec2(rect.min.x, rect.max.y)}, 4};
  for (const HalfPlane& plane : cuts) polygon = cut(polygon, plane);
  if (polygon.count < 3) return;

  const Overlay::Batch* last = overlay.batches.empty() ? nullptr : &overlay.batches.back();
  const bool joins = last && last->texture == texture && last->material == material && last->clip.min == clip.min &&
                     last->clip.max == clip.max;
  if (!joins) overlay.batches.push_back({texture, material, clip});

  const Color premultiplied{vec3(color) * color.a, additive ? 0 : color.a};
  for (size_t i = 2; i < polygon.count; ++i) {
    for (const vec2 point : {polygon.points[0], polygon.points[i - 1], polygon.points[i]}) {
      const vec2 fraction = vec2(point.x - rect.min.x, rect.max.y - point.y) / rect.size();
      overlay.vertices.push_back({placement(point), uv.min + uv.size() * fraction, premultiplied});
    }
    overlay.batches.back().vertexCount += 3;
  }
}

}  // namespace cc
