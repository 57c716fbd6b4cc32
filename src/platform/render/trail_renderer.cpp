/*
 * Samples the object's position in each late update and draws quads between neighbouring samples.
 * Points join at the back and expire from the front. Each records whether it connects to the one
 * before, so a pause in emitting or a long jump leaves a gap in the ribbon.
 */
#include "platform/render/trail_renderer.h"

#include "platform/render/sprite_batch.h"

namespace cc {
namespace {

constexpr double kSpacing = 0.4;
constexpr double kTeleportDistance = 25;
constexpr float kFlatEdge = 0.15f;  // a mark uses the middle of the soft dot, for a firmer edge

}  // namespace

void TrailRenderer::clear() {
  points_.clear();
  wasEmitting_ = false;
}

void TrailRenderer::OnEnable() { LiveList<TrailRenderer>::join(this); }

void TrailRenderer::OnDisable() {
  LiveList<TrailRenderer>::leave(this);
  clear();
}

void TrailRenderer::LateUpdate() {
  const double now = Time::time();
  // One expired point stays, for the ribbon to fade toward.
  const auto living = std::ranges::find_if(points_, [&](const Point& point) { return now - point.born < time; });
  // With `time` 1 and ages 2.5, 1.5 and 0.5, the first goes and the second stays. Once none is
  // living, all go.
  points_.erase(points_.begin(), living == points_.begin() || living == points_.end() ? living : living - 1);

  // The exchange comes first so that the flag is updated even when there are no points.
  const bool continues = std::exchange(wasEmitting_, emitting) && !points_.empty();
  if (!emitting || time <= 0) return;
  const dvec3 here = object()->precisePosition();
  const bool joined = continues && distance(here, points_.back().position) < kTeleportDistance;
  // The newest point rides with the object until it is far enough from the one before to stay.
  const bool riding = joined && points_.back().joined && points_.size() > 1 &&
                      distance(points_.back().position, points_.end()[-2].position) < kSpacing;
  if (riding) points_.pop_back();
  points_.push_back({here, now, joined});
}

void TrailRenderer::draw(SpriteBatch& batch) const {
  if (time <= 0) return;
  const auto edgesAt = [&](size_t i) {
    // A neighbour across a gap is ignored, so the ends of a stretch take their direction from one
    // side.
    const size_t before = points_[i].joined && i > 0 ? i - 1 : i;
    const size_t after = i + 1 < points_.size() && points_[i + 1].joined ? i + 1 : i;
    const vec3 place = batch.view().toScene(points_[i].position);
    // Subtracted in doubles, then narrowed, to keep precision far from the origin.
    const vec3 along(points_[after].position - points_[before].position);
    const float age = clamp01(float(Time::time() - points_[i].born) / time);
    // `place` is also the direction from the eye, so the cross product turns the width towards the
    // camera. Without any movement the width is zero.
    const vec3 half = normalizedOrZero(cross(along, flat ? kUp : place)) * glm::mix(startWidth, endWidth, age) * 0.5f;
    const Color color = premultiplied(glm::mix(startColor, endColor, age), blend);
    const float edge = flat ? kFlatEdge : 0;
    return std::pair(Vertex{place - half, kUp, color, {edge, 0.5f, 0, 0}},
                     Vertex{place + half, kUp, color, {1 - edge, 0.5f, 0, 0}});
  };
  for (size_t i = 1; i < points_.size(); ++i) {
    if (!points_[i].joined) continue;
    const auto older = edgesAt(i - 1);
    const auto newer = edgesAt(i);
    // Corners go round the quad; swapping the newer pair would cross its sides.
    batch.addQuad({older.first, older.second, newer.second, newer.first});
  }
}

}  // namespace cc
