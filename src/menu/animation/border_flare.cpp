/*
 * Moves a flare along its parent's edges, one edge at a time. beginAfter hides and disables the
 * component, and after the wait the subclass's Delay calls place, which sets the first run and
 * enables updates. From then on Update calls advance for the motion and handOver for the turn at
 * the corner, and steps its direction counter when handOver answers true. The counter picks the
 * edge, while start and target hold that edge's ends, so the two have to change together.
 */
#include "menu/animation/border_flare.h"

#include "platform/scene/random.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace cc {
namespace {

constexpr int kEdges = 4;
constexpr float kFirstScale = 0.15f;
constexpr float kGreatestSwell = 0.55f;

bool isUpright(int edge) { return edge % 2 == 0; }

}  // namespace

Rect BorderFlare::frame() const { return object()->parent()->get<RectTransform>()->rect(); }

void BorderFlare::beginAfter(float seconds) {
  object()->setLocalScale(vec3(0));
  // Keeps Update from running before place has set the ends of the first edge.
  setEnabled(false);
  after(seconds, [this] { Delay(); });
}

void BorderFlare::place(vec2 corner, float from, float to) {
  start = from;
  target = to;
  object()->setLocalPosition({corner, 0});
  object()->setLocalScale({kFirstScale, kFirstScale, 0});
  setEnabled(true);
}

float BorderFlare::advance(int edge, float speed, float intensity) {
  lerpAmount += speed;
  // Peaks halfway: 0.05 at either end of the edge and 0.55 in the middle.
  const float swell = kGreatestSwell - std::abs(lerpAmount - 0.5f);
  get<Image>()->setAlpha(swell + intensity);
  vec3 position = object()->localPosition();
  // Only the coordinate along the edge moves; the other stays as the previous edge, or place, left
  // it.
  position[isUpright(edge) ? 1 : 0] = approach(start, target, lerpAmount);
  object()->setLocalPosition(position);
  return swell;
}

bool BorderFlare::handOver(int edge) {
  const Rect rect = frame();
  const int axis = isUpright(edge) ? 0 : 1;
  // Leaving edge 0 or 1, the next run goes from the low bound to the high one; leaving 2 or 3,
  // from high to low. This fits both ways round: edge 0 is followed by 1 left to right along the
  // bottom, or by 3 left to right along the top.
  return edge < 2 ? handOver(rect.min[axis], rect.max[axis]) : handOver(rect.max[axis], rect.min[axis]);
}

bool BorderFlare::handOver(float newStart, float newTarget) {
  // At a speed of 0.065 an edge takes 16 frames. The excess over 1 is dropped, so the next edge
  // starts exactly at its corner.
  if (lerpAmount < 1) return false;
  lerpAmount = 0;
  start = newStart;
  target = newTarget;
  return true;
}

void FlareBorderMovement::Start() {
  constexpr float kDelaySeconds = 0.35f;
  beginAfter(kDelaySeconds);
}

void FlareBorderMovement::Delay() {
  const auto [low, high] = frame();
  isFirst ? place({low.x, high.y}, low.x, high.x) : place({high.x, low.y}, high.x, low.x);
}

void FlareBorderMovement::Update() {
  // The absolute value keeps the step within 0 to 3 when the counter is negative. With
  // clockWiseDirection set, steps 0, 1, 2, 3 become edges 3, 2, 1, 0.
  const int step = std::abs(flareDirection) % kEdges;
  const int edge = clockWiseDirection ? kEdges - 1 - step : step;
  const float swell = advance(edge, flareSpeed, flareIntensity);
  // Quarter turns lay the image's own x axis along the edge, which is why the swell goes into x
  // for upright and level edges alike.
  object()->setLocalEulerAngles({0, 0, 90 * (edge - 3)});
  object()->setLocalScale(isUpright(edge) ? vec3(swell * factorY, flareWidthY, 0)
                                          : vec3(swell * factorX, flareHeightX, 0));
  if (handOver(edge)) flareDirection += movement;
}

void FlareBorderMovement::UpdatingLerpPosition(float newStart, float newTarget) {
  if (handOver(newStart, newTarget)) flareDirection += movement;
}

void OccilatorKesh::Start() { beginAfter(Random::range(0.1f, 0.5f)); }

void OccilatorKesh::Delay() {
  constexpr float kDimming = 0.085f;
  // Dims the public field in place, so this has to run once: an Intensity of 1 becomes 0.085.
  Intensity *= kDimming;
  const auto [low, high] = frame();
  Direction != 0 ? place({high.x, low.y}, low.y, high.y) : place({low.x, high.y}, high.y, low.y);
}

void OccilatorKesh::Update() {
  constexpr float kWidth = 0.015f, kHeight = 0.012f;
  const int edge = std::abs(Direction) % kEdges;
  const float swell = advance(edge, SPEED, Intensity);
  // This flare is not rotated, so on an upright edge its length goes into y.
  object()->setLocalScale(isUpright(edge) ? vec3(kWidth, swell, 0) : vec3(swell, kHeight, 0));
  if (!handOver(edge)) return;
  Direction += Movement;
  // Edges 0 and 2 map to stars 0 and 1.
  if (isUpright(edge)) at(starsImg, edge / 2)->setActive(true);
}

}  // namespace cc
