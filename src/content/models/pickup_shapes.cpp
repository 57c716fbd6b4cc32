/*
 * Builds the pick-up bodies by painting and placing simple solids on a MeshBuilder. Colour, data
 * and transform stay set between calls, so the order of paint, at and shape calls matters. Several
 * bodies begin without calling at, so they expect a builder whose transform is clear. Flat designs
 * are clockwise outlines in x and y given depth along z, and layers differ slightly in depth so
 * that the upper one shows.
 */
#include "content/models/pickup_shapes.h"

namespace cc::pickUpShape {
namespace {

using Outline = std::vector<vec2>;

const vec4 kPlain{0}, kMetal{1, 0, 0, 0}, kGlowing{0, 0, 0, 1};
const Color kGold = rgb(0xFFC629), kPaleGold = rgb(0xFFF0A0), kSteel = rgb(0xDCE6F4), kNavy = rgb(0x14204A);
const Color kWhite{1}, kRed = rgb(0xF0201C);
// Turns a lathed shape's axis from y to z.
const vec3 kFaceOn{90, 0, 0};

// Degrees run clockwise from the top: 0 gives (0, 1) and 90 gives (1, 0).
vec2 onCircle(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

Outline starOutline(int points, float outer, float inner) {
  Outline outline;
  for (int i = 0; i < points * 2; ++i) outline.push_back(onCircle(180.f * i / points) * (i % 2 ? inner : outer));
  return outline;
}

Outline roundedOutline(vec2 size, float radius) {
  Outline outline;
  for (const float corner : {0.f, 90.f, 180.f, 270.f}) {
    // The sign of the diagonal picks the quadrant: corner 90 looks along 135 degrees, so for a
    // size of (0.86, 1.22) and radius 0.1 its centre is (0.33, -0.51). The radius must not exceed
    // half the shorter side.
    const vec2 centre = glm::sign(onCircle(corner + 45)) * (size / 2.f - radius);
    for (const float turn : {0.f, 45.f, 90.f}) outline.push_back(centre + onCircle(corner + turn) * radius);
  }
  return outline;
}

// Completes the right half of an outline, given from top to bottom.
Outline mirrored(Outline half) {
  // Skips the first and last points, which lie on the axis and would otherwise appear twice: six
  // points become ten. With fewer than two points the unsigned start would wrap round.
  for (size_t i = half.size() - 2; i > 0; --i) half.push_back({-half[i].x, half[i].y});
  return half;
}

// Flat facets from the outline to a peak on either side.
void facets(MeshBuilder& b, const Outline& outline, float rise, float base = 0) {
  // Each edge runs to a single peak on the axis, so the whole outline must be in sight of the
  // origin. With a base above 0 the two sides do not meet, and the body underneath has to fill the
  // gap.
  for (size_t i = 0; i < outline.size(); ++i) {
    for (const float side : {-1.f, 1.f}) {
      const vec3 from(outline[i], base * side), to(outline[(i + 1) % outline.size()], base * side);
      b.triangle(from, to, kForward * (base + rise) * side, kForward * side);
    }
  }
}

// A cushion with a clockwise outline.
void cushion(MeshBuilder& b, const Outline& outline, float depth) {
  constexpr int kRings = 7;
  const size_t count = outline.size();
  const uint32_t first = b.vertexCount();
  for (int ring = 0; ring < kRings; ++ring) {
    // Rings step by 30 degrees from a point at z = depth, through the full outline at ring 3, to a
    // point at z = -depth.
    const vec2 bulge = onCircle(180.f * ring / (kRings - 1));
    for (size_t i = 0; i <= count; ++i) {
      // The tangent runs between both neighbours, and its left-hand perpendicular points outwards
      // because the outline is clockwise: at the top (1, 0) gives (0, 1). Adding count before
      // subtracting 1 keeps the index from going below zero.
      const vec2 along = glm::normalize(outline[(i + 1) % count] - outline[(i + count - 1) % count]);
      b.vertex({outline[i % count] * bulge.x, depth * bulge.y}, {vec2(-along.y, along.x) * bulge.x * 0.7f, bulge.y});
    }
  }
  b.grid(first, kRings, int(count) + 1);
}

void coin(MeshBuilder& b, Color rim, Color face, Color emblem, const Outline& stamp) {
  b.at(vec3(0), kFaceOn).paint(rim, kMetal);
  b.lathe({{0.42f, -0.04f}, {0.48f, -0.1f}, {0.57f, -0.06f}, {0.57f, 0.06f}, {0.48f, 0.1f}, {0.42f, 0.04f}}, 16);
  // Going out from the axis makes a disc that faces down it, and coming back makes one that faces
  // up. Each reaches radius 0.44, past 0.43 where the rim's slope crosses its height, so no gap
  // shows.
  b.paint(face).lathe({{0, -0.05f}, {0.44f, -0.05f}}, 16).lathe({{0.44f, 0.05f}, {0, 0.05f}}, 16);
  facets(b.at().paint(emblem), stamp, 0.09f, 0.05f);
}

void bottle(MeshBuilder& b, Color body, Color label, Color bolt) {
  const Outline flash = {{0.1f, 0.3f},   {0.04f, 0.06f},   {0.17f, 0.06f},
                         {-0.1f, -0.3f}, {-0.04f, -0.05f}, {-0.17f, -0.05f}};
  const mat4 leaning = placed(vec3(0), {0, 0, -22});
  b.at(leaning).paint(body, kMetal);
  b.lathe({{0, -0.68f}, {0.26f, -0.67f}, {0.34f, -0.57f}, {0.34f, -0.44f}}, 12);
  b.lathe({{0.34f, 0.12f}, {0.34f, 0.26f}, {0.27f, 0.42f}, {0.1f, 0.52f}}, 12);
  b.paint(label, kPlain).lathe({{0.34f, -0.44f}, {0.34f, 0.12f}}, 12);
  b.paint(kSteel, kMetal).cylinder({0, 0.5f, 0}, 0.09f, 0.16f, 6).box({0.14f, 0.58f, 0}, {0.2f, 0.08f, 0.08f});
  b.paint(kRed).cylinder({0, 0.66f, 0}, 0.17f, 0.08f, 8);
  // Multiplying on the right keeps the bolt in the bottle's own leaning frame. Its front stands
  // 0.015 proud of the radius of 0.34; at x = 0.17 the round side has fallen back to about z =
  // -0.294, which still covers the bolt's back at -0.28.
  b.at(leaning * placed({0, -0.16f, 0}, vec3(0), {1, 0.86f, 1})).paint(bolt, kGlowing).extrude(flash, -0.355f, -0.28f);
}

void card(MeshBuilder& b, vec3 position, float lean, Color face) {
  b.at(position, {0, 0, lean}).paint(kWhite, kPlain).extrude(roundedOutline({0.86f, 1.22f}, 0.1f), -0.02f, 0.02f);
  b.paint(face).extrude(roundedOutline({0.72f, 1.08f}, 0.05f), -0.04f, 0.04f);
}

}  // namespace

void goldCoin(MeshBuilder& b) { coin(b, kGold, rgb(0xF5A00C), rgb(0xFFE260), starOutline(5, 0.36f, 0.17f)); }

void silverCoin(MeshBuilder& b) { coin(b, kSteel, rgb(0x8CA4CC), kWhite, starOutline(4, 0.37f, 0.17f)); }

void booster(MeshBuilder& b) { bottle(b, rgb(0x1C84FF), kWhite, rgb(0x1050E0)); }

void goldenBooster(MeshBuilder& b) { bottle(b, kGold, kNavy, kPaleGold); }

void cards(MeshBuilder& b) {
  card(b, {-0.2f, 0, 0.12f}, 17, rgb(0xFF3CB4));
  card(b, {0.14f, 0, 0}, -11, rgb(0x1C64F0));
  // Drawn under the transform that the second card left, so the star leans with that card and
  // starts on its face at 0.04.
  facets(b.paint(kGold, kMetal), starOutline(5, 0.32f, 0.14f), 0.08f, 0.04f);
}

void fuelCan(MeshBuilder& b) {
  const Outline drop = mirrored({{0, 0.3f}, {0.17f, 0}, {0.2f, -0.11f}, {0.17f, -0.21f}, {0.09f, -0.28f}, {0, -0.3f}});
  b.paint(kRed, kPlain).roundedBox({0, -0.14f, 0}, {0.95f, 1, 0.44f}, 0.12f, 1);
  b.tube({{-0.05f, 0.3f, 0}, {0, 0.55f, 0}, {0.3f, 0.55f, 0}, {0.38f, 0.3f, 0}}, 0.065f, 0.065f);
  b.paint(kGold).tube({{-0.27f, 0.3f, 0}, {-0.36f, 0.52f, 0}, {-0.62f, 0.68f, 0}}, 0.12f, 0.06f, 6);
  b.at({0, -0.13f, 0}).paint(kWhite, kGlowing).extrude(drop, -0.24f, 0.24f);
}

void heart(MeshBuilder& b) {
  const Outline half = {{0, 0.34f},     {0.12f, 0.5f},   {0.3f, 0.58f},   {0.5f, 0.53f}, {0.64f, 0.36f},
                        {0.66f, 0.14f}, {0.54f, -0.12f}, {0.28f, -0.39f}, {0, -0.62f}};
  cushion(b.paint(rgb(0xFF2850), kPlain), mirrored(half), 0.26f);
  b.paint(kWhite, kGlowing).box({0, 0.03f, 0}, {0.46f, 0.15f, 0.54f}).box({0, 0.03f, 0}, {0.15f, 0.46f, 0.54f});
}

void fireWheel(MeshBuilder& b) {
  const Outline flames = {{0.05f, 1.05f},  {0.3f, 0.62f},   {0.52f, 0.8f},   {0.56f, 0.42f},   {0.74f, 0.46f},
                          {0.68f, -0.1f},  {0.45f, -0.48f}, {0, -0.64f},     {-0.45f, -0.48f}, {-0.68f, -0.1f},
                          {-0.72f, 0.55f}, {-0.52f, 0.4f},  {-0.42f, 0.88f}, {-0.2f, 0.62f}};
  const vec3 hub(0, -0.14f, 0);
  b.at(hub).paint(rgb(0xFF4A0C), kGlowing).extrude(flames, -0.03f, 0.03f);
  b.at(hub, vec3(0), vec3(0.8f)).paint(kGold).extrude(flames, -0.08f, 0.08f);
  b.at(hub, kFaceOn).paint(rgb(0x30343F), kPlain);
  b.lathe({{0.27f, -0.1f}, {0.33f, -0.2f}, {0.44f, -0.16f}, {0.46f, 0}, {0.44f, 0.16f}, {0.27f, 0.1f}}, 14);
  facets(b.at(hub).paint(kSteel, kMetal), starOutline(6, 0.32f, 0.1f), 0.1f, 0.12f);
}

void ghost(MeshBuilder& b) {
  constexpr float kHem = -0.55f;
  b.paint(rgb(0xF0F4FF), {0, 0, 0, 0.3f});
  b.lathe({{0.56f, kHem}, {0.48f, -0.2f}, {0.47f, 0.22f}, {0.39f, 0.48f}, {0.22f, 0.65f}, {0, 0.7f}}, 20);
  b.edit(0, [](Vertex& v) {
    // The exact comparison works as long as base and transform leave the hem's height untouched.
    // Neighbouring columns are 18 degrees apart, and ten times that is half a wave, so they move
    // opposite ways and the hem zigzags.
    if (v.position.y == kHem) v.position.y += 0.09f * std::cos(10 * std::atan2(v.position.x, v.position.z));
  });
  for (const float side : {-1.f, 1.f}) {
    b.at({side * 0.54f, 0.04f, 0}, {0, 0, side * 35}).sphere(vec3(0), {0.22f, 0.11f, 0.11f}, 6);
  }
  b.at().paint(kNavy, kGlowing).sphere({0, -0.06f, -0.45f}, {0.09f, 0.11f, 0.06f}, 8);
  for (const float side : {-1.f, 1.f}) b.sphere({side * 0.18f, 0.26f, -0.4f}, {0.1f, 0.14f, 0.08f}, 8);
}

void shield(MeshBuilder& b) {
  const Outline outline =
      mirrored({{0, 0.7f}, {0.26f, 0.56f}, {0.58f, 0.5f}, {0.57f, 0}, {0.46f, -0.3f}, {0.26f, -0.55f}, {0, -0.72f}});
  b.paint(kSteel, kMetal).extrude(outline, -0.07f, 0.07f);
  // Scaling x and y alone leaves a steel border while the rim stays at 0.075, just clear of the
  // plate's 0.07. The peak reaches 0.235; the white star peaks at 0.3, in front of it.
  facets(b.at(vec3(0), vec3(0), {0.8f, 0.8f, 1}).paint(rgb(0x14C8F0)), outline, 0.16f, 0.075f);
  facets(b.at().paint(kWhite), starOutline(5, 0.27f, 0.12f), 0.09f, 0.21f);
}

void magnet(MeshBuilder& b) {
  constexpr float kBend = 0.42f, kThickness = 0.2f, kPole = -0.3f;
  std::vector<vec3> horseshoe = {{-kBend, kPole, 0}};
  for (float angle = -90; angle <= 90; angle += 30) horseshoe.emplace_back(onCircle(angle) * kBend + vec2(0, 0.05f), 0);
  horseshoe.emplace_back(kBend, kPole, 0);
  // The horseshoe is laid out with its poles down; 200 degrees turns them up and leans the whole
  // by 20.
  b.at(vec3(0), {0, 0, 200}).paint(kRed, kPlain).tube(horseshoe, kThickness, kThickness, 8).paint(kSteel, kMetal);
  for (const float side : {-1.f, 1.f}) b.cylinder({side * kBend, kPole - 0.32f, 0}, kThickness + 0.01f, 0.32f, 8);
}

void giftBox(MeshBuilder& b) {
  b.paint(rgb(0x8A30F0), kPlain).box({0, -0.22f, 0}, {0.9f, 0.76f, 0.9f});
  b.paint(rgb(0xB060FF)).box({0, 0.22f, 0}, {1.02f, 0.22f, 1.02f}).paint(kGold, kMetal);
  for (const float turn : {0.f, 90.f}) {
    b.at(vec3(0), {0, turn, 0}).box({0, -0.22f, 0}, {0.2f, 0.78f, 0.94f}).box({0, 0.22f, 0}, {0.2f, 0.26f, 1.06f});
  }
  for (const float turn : {0.f, 180.f}) {
    b.at({0, 0.36f, 0}, {0, turn, 0});
    b.tube({vec3(0), {0.16f, 0.27f, 0}, {0.36f, 0.32f, 0}, {0.4f, 0.12f, 0}, vec3(0)}, 0.07f, 0.08f);
  }
}

void letterTile(MeshBuilder& b) {
  b.paint(rgb(0xFF9A1A), kPlain).roundedBox(vec3(0), {1.3f, 1.3f, 0.24f}, 0.11f);
  b.paint(rgb(0x1838A8), kGlowing).extrude(roundedOutline({1.06f, 1.06f}, 0.08f), -0.14f, 0.14f);
}

void gem(MeshBuilder& b) {
  constexpr int kSides = 8;
  const auto ring = [](float side, float radius, float y) {
    const vec2 place = onCircle(360 * side / kSides) * radius;
    return vec3(place.x, y, place.y);
  };
  for (float side = 0; side < kSides; ++side) {
    const vec3 left = ring(side, 0.68f, 0.2f), right = ring(side + 1, 0.68f, 0.2f);
    // The half step sets the upper ring between the corners of the lower one, so the crown is a
    // zigzag of triangles. On the last side the angles pass 360 degrees and meet the first corners
    // again.
    const vec3 top = ring(side + 0.5f, 0.42f, 0.54f), nextTop = ring(side + 1.5f, 0.42f, 0.54f);
    b.paint(rgb(0x20E878), {0, 0, 0, int(side) % 2 ? 0.6f : 0.25f}).triangle(left, right, {0, -0.66f, 0}, left - kUp);
    b.triangle(left, right, top, top).paint(rgb(0x9CFFC8)).triangle(top, nextTop, right, top);
    b.triangle(top, nextTop, {0, top.y, 0}, kUp);
  }
}

void surpriseBall(MeshBuilder& b) {
  constexpr float kRadius = 0.62f;
  // Lifts a flat point to the front of the ball. Points must stay within the radius or the root is
  // of a negative number; (0, -0.33) lands at about z = -0.525.
  const auto onBall = [](vec2 p) { return vec3(p, -std::sqrt(kRadius * kRadius - glm::dot(p, p))); };
  std::vector<vec3> hook;
  for (float angle = -90; angle <= 135; angle += 45) hook.push_back(onBall(onCircle(angle) * 0.19f + vec2(0, 0.19f)));
  hook.insert(hook.end(), {onBall({0.01f, -0.03f}), onBall({0, -0.15f})});
  b.paint(rgb(0xFF30A8), kPlain).sphere(vec3(0), vec3(kRadius), 14);
  b.paint(kWhite, kGlowing).tube(hook, 0.075f, 0.075f, 6).sphere(onBall({0, -0.33f}), vec3(0.095f), 8);
}

void star(MeshBuilder& b) { facets(b.paint(rgb(0xFFD52A), {1, 0, 0, 0.2f}), starOutline(5, 0.8f, 0.37f), 0.28f); }

void arrow(MeshBuilder& b) {
  const Outline outline = mirrored({{0, 1.3f}, {0.24f, 1.3f}, {0.24f, 0.72f}, {0.62f, 0.72f}, {0, 0}});
  b.paint(kWhite, kPlain).extrude(outline, -0.08f, 0.08f);
  // The red core spans heights 0.13 to 1.222 within the white's 0 to 1.3 and is thicker, so it
  // stands out on both faces.
  b.at({0, 0.13f, 0}, vec3(0), {0.74f, 0.84f, 1}).paint(rgb(0xFF2840), {0, 0, 0, 0.5f}).extrude(outline, -0.13f, 0.13f);
}

}  // namespace cc::pickUpShape
