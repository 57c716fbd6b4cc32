/*
 * Turns a BodyDesign into one mesh, building the right-hand half and mirroring it. The hull is a
 * grid of stations along the body and girths around it; its vertices inside a wheel arch are
 * pulled to the arch's edge, and cells wholly inside are left out. archEdge then traces that
 * opening again for the lip and the wheel well to follow. Colour and data of a vertex carry
 * weights for the marks and the finish, so they must be set before the vertex is added.
 */
#include "content/models/vehicle/body_mesh.h"

#include "content/models/vehicle/body_fittings.h"
#include "content/models/vehicle/body_surface.h"

namespace cc {
namespace {

constexpr float kUsualLength = 4.5f;
constexpr float kWellInnerX = 0.56f;
const Color kWellColor = rgb(0x060607);

// Stored as the alpha of the vertex colour: 0.45 near the ground, rising to 1 by 0.4 m above the
// sill.
float openness(const BodyDesign& body, float y) {
  return glm::mix(0.45f, 1.f, ramp(body.sill - 0.05f, body.sill + 0.4f, y));
}

// For a place inside a wheel arch, the nearest place on the arch's edge.
std::optional<vec2> snapToArch(const BodyDesign& body, vec2 place) {
  // Places above the shoulder, or on the end faces past 0 and 1, never belong to an arch.
  if (place.y >= kHullShoulderGirth || place.x != clamp01(place.x)) return std::nullopt;
  const vec3 point = hullPoint(body, place.x, place.y);
  for (const float axle : {body.rearAxle, body.frontAxle}) {
    // Below the hub the height counts as 0, so the opening runs straight down from the half circle
    // instead of closing beneath the wheel.
    const vec2 fromHub(point.z - axle, std::max(point.y - body.wheelRadius, 0.f));
    if (glm::length(fromHub) >= body.archRadius()) continue;
    // The tiny offset gives a direction even to a point right at the hub, where normalizing a zero
    // vector would fail. Below hub height the point keeps its own y and moves along z alone.
    const vec2 edge = glm::normalize(fromHub + vec2(1e-5f, 0)) * body.archRadius();
    return findOnFlank(body, axle + edge.x, std::min(point.y, body.wheelRadius) + edge.y);
  }
  return std::nullopt;
}

void addHullVertex(MeshBuilder& builder, const BodyDesign& body, float station, float girth) {
  const vec3 point = hullPoint(body, station, girth), normal = hullNormal(body, station, girth);
  // Weights for the side, top and end marks. They fade over a short range of girth, normal or z,
  // so that a mark dies out smoothly where the surface turns away.
  const float side = ramp(9, 8.3f, girth) * ramp(0.8f, 0.6f, std::abs(normal.z));
  const float top = ramp(7.5f, 8.2f, girth) * ramp(0.25f, 0.5f, normal.y);
  const float end =
      point.z > 0 ? ramp(0.1f, 0.2f, point.z - body.frontAxle) : ramp(0.35f, 0.45f, body.rearAxle - point.z);
  builder.data = {side, top, end, float(Finish::Paint)};

  // The decal's side follows the belt, and its top runs on down the nose and the tail.
  const float height = (point.y - body.sill) / (body.belt(clamp01(station)) - body.sill);
  // Counts 1 within 0.6 of the half width and 0 beyond 0.75.
  const float middle = ramp(0.75f, 0.6f, point.x / body.halfWidth);
  builder.color = {clamp01(height), std::max(top, middle), side * (1 - middle), openness(body, point.y)};
  builder.vertex(point, normal);
}

void addHull(MeshBuilder& builder, const BodyDesign& body, Fineness fineness) {
  const int steps = byFineness(fineness, 8, 12, 18, 36), columns = steps + 1;
  const auto stations = hullStations(body, fineness);
  const uint32_t first = builder.vertexCount();
  std::vector<bool> inArch;
  for (const float station : stations) {
    for (int step = 0; step <= steps; ++step) {
      // Both ends of the girth are included, hence one more column than steps.
      const vec2 place(station, kHullGirth * fraction(step, steps));
      const auto snapped = snapToArch(body, place);
      inArch.push_back(snapped.has_value());
      addHullVertex(builder, body, snapped.value_or(place).x, snapped.value_or(place).y);
    }
  }
  for (uint32_t row = 0; row + 1 < stations.size(); ++row) {
    // a and b are the same column in neighbouring rows, counted from the hull's own start, as
    // inArch is; first is added for the builder alone. With 18 steps a row has 19 vertices, so row
    // 2 starts at 38.
    for (uint32_t a = row * columns, b = a + columns; a < row * columns + steps; ++a, ++b) {
      // A cell with even one corner outside the arch is kept. Its snapped corners lie on the edge,
      // which gives the opening a clean outline.
      if (inArch[a] && inArch[a + 1] && inArch[b] && inArch[b + 1]) continue;
      builder.join(first + a, first + a + 1, first + b + 1, first + b);
    }
  }
}

void addCabin(MeshBuilder& builder, const BodyDesign& body, Fineness fineness) {
  const int rows = byFineness(fineness, 11, 16, 22, 36), columns = byFineness(fineness, 5, 5, 10, 15);
  const uint32_t first = builder.vertexCount();
  for (int row = 0; row <= rows; ++row) {
    // Closer together at the rear, where a roof may drop steeply.
    const float station = std::pow(fraction(row, rows), 1.25f);
    for (int column = 0; column <= columns; ++column) {
      const float girth = kCabinGirth * fraction(column, columns);
      const vec3 normal = cabinNormal(body, station, girth);
      // As the normal turns to the rear, the side marks fade out and the rear ones fade in. The
      // limits overlap, so a slanted corner can have some of both.
      const float rear = ramp(-0.5f, -0.62f, normal.z), side = girth < 3.1f ? ramp(-0.85f, -0.7f, normal.z) : 0;
      builder.paint({0, ramp(2, 3, girth), 0, 1}, {side, 1, rear, float(Finish::CabinPaint)});
      builder.vertex(cabinPoint(body, station, girth), normal);
    }
  }
  builder.grid(first, rows + 1, columns + 1);
}

// A point of the opening in the hull, shared by the lip and the wheel well so that they meet.
struct ArchPoint {
  vec3 position;
  vec3 outward;  // away from the hub
};

// Runs from the front of the arch over its top to the rear. The clamp makes the extra step at
// either end repeat the last angle, and these two become the feet: 16 steps give 19 points.
std::vector<ArchPoint> archEdge(const BodyDesign& body, float axle, int steps) {
  std::vector<ArchPoint> edge;
  for (int step = -1; step <= steps + 1; ++step) {
    const float angle = kPi * clamp01(fraction(step, steps));
    const vec3 outward(0, std::sin(angle), std::cos(angle));
    vec3 point = vec3(0, body.wheelRadius, axle) + outward * body.archRadius();
    const bool foot = step < 0 || step > steps;
    // The foot reaches down to the hull's lower part, but always at least 1 cm below the arch's
    // end, so the last strip never collapses or folds upward.
    if (foot) point.y = std::min(point.y - 0.01f, hullPoint(body, body.along(point.z), 0.3f).y);
    const vec2 place = findOnFlank(body, point.z, point.y);
    point.x = hullPoint(body, place.x, place.y).x;
    edge.push_back({point, outward});
  }
  return edge;
}

// Three vertices for each edge point: one sunk 8 mm into the skin, then two that stand proud of
// it, the last of them reaching 12 mm into the opening to hide the cut.
void addArchLip(MeshBuilder& builder, const BodyDesign& body, const std::vector<ArchPoint>& edge) {
  const float width = body.blackArches ? 0.075f : 0.028f, proud = body.blackArches ? 0.022f : 0.009f;
  body.blackArches ? coat(builder, Finish::Matte, rgb(0x24252A)) : coat(builder, Finish::Paint);
  const uint32_t first = builder.vertexCount();
  for (const auto& [position, outward] : edge) {
    builder.color.a = openness(body, position.y);
    builder.vertex(position + outward * width - kRight * 0.008f, kRight + outward * 0.6f);
    builder.vertex(position + outward * width * 0.7f + kRight * proud, kRight + outward * 0.15f);
    builder.vertex(position - outward * 0.012f + kRight * proud, kRight - outward * 0.3f);
  }
  builder.grid(first, int(edge.size()), 3);
}

// A strip leads from the edge inward to kWellInnerX, with normals that face the wheel, and a fan
// then closes the inner wall.
void addWheelWell(MeshBuilder& builder, const std::vector<ArchPoint>& edge) {
  coat(builder, Finish::Rubber, kWellColor);
  const uint32_t first = builder.vertexCount();
  for (const auto& [position, outward] : edge) {
    builder.vertex(position - outward * 0.006f, -outward);
    builder.vertex({kWellInnerX, position.y - 0.1f * outward.y, position.z}, -outward);
  }
  builder.grid(first, int(edge.size()), 2);
  const vec3 hub(kWellInnerX, edge.front().position.y, (edge.front().position.z + edge.back().position.z) / 2);
  // Inner vertices are every second one, from first + 1. The end is read once, before the fan adds
  // to the mesh: 19 edge points give 38 vertices and 18 triangles.
  for (uint32_t inner = first + 1, end = builder.vertexCount(); inner + 2 < end; inner += 2) {
    builder.triangle(hub, builder.mesh.vertices[inner].position, builder.mesh.vertices[inner + 2].position, kRight);
  }
}

// The hull is open underneath.
void addUnderbody(MeshBuilder& builder, const BodyDesign& body) {
  // The box is as wide as the gap between the two wells' inner walls and long enough to pass both
  // arches. With axles at -1.3 and 1.3 and an arch radius of 0.37 it is 3.34 long.
  const float top = body.wheelRadius * 1.15f, span = body.frontAxle - body.rearAxle + 2 * body.archRadius();
  coat(builder, Finish::Rubber, kWellColor)
      .box({0, (top + body.sill) / 2, (body.frontAxle + body.rearAxle) / 2}, {2 * kWellInnerX, top - body.sill, span});
}

}  // namespace

// Stations 0 to 1 run from tail to nose; up to 1 beyond either end lies the rounded edge, and from
// there to 2 beyond lies the end face.
std::vector<float> hullStations(const BodyDesign& body, Fineness fineness) {
  // Longer bodies get more steps, so 42 become 84 at 9 m, but short ones never get fewer.
  const int steps = int(byFineness(fineness, 16.f, 28.f, 42.f, 68.f) * std::max(1.f, body.length / kUsualLength));
  const int edgeSteps = byFineness(fineness, 1, 2, 3, 4), faceSteps = byFineness(fineness, 2, 3, 5, 7);
  std::vector<float> stations;
  const auto addAtBothEnds = [&](float beyond) { stations.insert(stations.end(), {-beyond, 1 + beyond}); };
  for (int step = 0; step <= steps; ++step) stations.push_back(fraction(step, steps));
  for (int step = 1; step <= edgeSteps; ++step) addAtBothEnds(fraction(step, edgeSteps));
  // The power crowds the stations near the edge, where the face begins.
  for (int step = 1; step <= faceSteps; ++step) addAtBothEnds(1 + std::pow(fraction(step, faceSteps), 1.4f));
  // The grid joins neighbours in this list, so it must be in order along the body.
  std::ranges::sort(stations);
  return stations;
}

Mesh makeBodyMesh(const BodyDesign& body, Fineness fineness) {
  MeshBuilder builder;
  // The cabin comes first so that the hull under it is never shaded.
  if (body.cabin) addCabin(builder, body, fineness);
  addHull(builder, body, fineness);
  for (const float axle : {body.rearAxle, body.frontAxle}) {
    const auto edge = archEdge(body, axle, byFineness(fineness, 5, 10, 16, 28));
    if (fineness != Fineness::Far) addArchLip(builder, body, edge);
    addWheelWell(builder, edge);
  }
  addRightHandFittings(builder, body, fineness);
  // What comes before is doubled onto the left side. The underbody spans both sides and the blocks
  // make their own twins, so they must come after.
  builder.mirrorX();
  addUnderbody(builder, body);
  addBlocks(builder, body, fineness);
  return builder.take();
}

}  // namespace cc
