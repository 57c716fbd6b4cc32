/*
 * Draws the things that line a road, such as kerbs, rails, walls, lamps, wires and signs, and
 * colours the verge. Most long shapes go through sweep(), which drags an outline of distance from
 * the road and height along z, with `side` as 1 or -1 to mirror it. Functions add to the meshes of
 * the Site for one tile and cut down or leave out parts when it is not detailed. Those that move
 * the site's frame with at() reset it before they return.
 */
#include "content/models/scenery/furniture.h"

#include "content/models/scenery/atlas.h"

namespace cc::scenery {
namespace {

constexpr float kSweepStep = 6;
constexpr float kGantryPostX = 8.6f;
constexpr uint32_t kSteel = 0xAAB4C2;

// Three-sided, because posts are many.
void post(MeshBuilder& builder, vec3 foot, float width, float height) {
  // A triangle with a radius of 0.6 times the width has sides of about 1.04 times the width, so
  // the post looks as wide as asked.
  builder.tube({foot, foot + kUp * height}, width * 0.6f, width * 0.6f, 3);
}

std::vector<vec3> sagging(vec3 from, vec3 to, float sag, int steps) {
  std::vector<vec3> points;
  for (int i = 0; i <= steps; ++i) {
    const float along = float(i) / float(steps);
    // The factor 4 * along * (1 - along) is 0 at the ends and 1 in the middle, so `sag` is the
    // greatest drop; a quarter of the way along it is 0.75 of that. `steps` must be at least 1.
    points.push_back(glm::mix(from, to, along) - kUp * sag * 4.f * along * (1 - along));
  }
  return points;
}

}  // namespace

void sweep(MeshBuilder& builder, float side, const std::vector<vec2>& outline, float fromZ, float toZ) {
  // Rounded up so that no piece is longer than kSweepStep: a length of 13 gives three pieces.
  // `toZ` must be beyond `fromZ`, since zero steps would divide zero by zero below.
  const int steps = int(std::ceil((toZ - fromZ) / kSweepStep));
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    const vec2 edge = outline[i + 1] - outline[i];
    // Edges don't share vertices, so a corner of the outline stays sharp and an edge has one
    // normal.
    const uint32_t first = builder.vertexCount();
    for (int step = 0; step <= steps; ++step) {
      const float z = glm::mix(fromZ, toZ, float(step) / float(steps));
      for (const vec2 point : {outline[i], outline[i + 1]})
        builder.vertex({side * point.x, point.y, z}, {-side * edge.y, edge.x, 0});
    }
    builder.grid(first, steps + 1, 2);
  }
}

void strut(MeshBuilder& builder, vec3 from, vec3 to, float thickness) {
  builder.tube({from, to}, thickness * 0.6f, thickness * 0.6f, thickness < 0.2f ? 3 : 4);
}

void kerb(Site& site, float side, Color stripe) {
  constexpr float kStone = 2;
  const std::vector<vec2> outline{{7.05f, 0}, {7.14f, 0.13f}, {7.4f, 0.13f}};
  const Color white = rgb(0xF2F0EA);
  // Without detail one strip in the average of both colours stands in for the stripes, so the kerb
  // keeps its overall tone.
  if (!site.detailed) return sweep(site.matt(glm::mix(white, stripe, 0.5f)), side, outline);
  for (int i = 0; i < kTileLength / kStone; ++i) {
    sweep(site.matt(i % 2 ? white : stripe), side, outline, float(i) * kStone, float(i + 1) * kStone);
  }
}

void guardRail(Site& site, float side) {
  const std::array<vec2, 6> fold{
      {{7.38f, 0.44f}, {7.32f, 0.5f}, {7.39f, 0.6f}, {7.32f, 0.7f}, {7.38f, 0.77f}, {7.43f, 0.77f}}};
  // One flat strip from the lowest front point to the highest back point replaces the folds.
  if (!site.detailed) return sweep(site.matt(0xC8D0DA), side, {fold.front(), fold.back()});
  for (size_t i = 0; i + 1 < fold.size(); ++i)
    sweep(site.matt(i % 2 ? 0xE6EBF0 : 0xB4BCC8), side, {fold[i], fold[i + 1]});
  // Closes the back: it runs down from (7.43, 0.77) to (7.43, 0.44), and so faces away from the
  // road.
  sweep(site.matt(0xB4BCC8), side, {fold.back(), fold.front() + vec2(0.05f, 0)});
  // Sixteen posts 3 apart span 48. The count is not derived from kTileLength and has to follow it.
  for (int i = 0; i < 16; ++i) {
    const float z = float(i) * 3;
    post(site.matt(0x8A94A4), {side * 7.52f, 0, z}, 0.13f, 0.72f);
    if (i % 2) post(site.shining(rgb(0xFFA020)), {side * 7.35f, 0.56f, z}, 0.07f, 0.08f);
  }
}

void concreteWall(Site& site, float side, Color color) {
  sweep(site.matt(color), side, {{7.2f, 0}, {7.36f, 0.3f}, {7.42f, 0.9f}, {7.65f, 0.9f}, {7.8f, 0}});
  if (!site.detailed) return;
  for (float z = 3; z < kTileLength; z += 6) {
    // The joints are drawn 0.01 in front of the wall, or they would flicker against its surface.
    sweep(site.matt(shade(color, 0.62f)), side, {{7.19f, 0}, {7.35f, 0.3f}, {7.41f, 0.91f}}, z, z + 0.12f);
    sweep(site.shining(rgb(0xFFB030)), side, {{7.37f, 0.58f}, {7.385f, 0.72f}}, z + 2.2f, z + 2.8f);
  }
}

void woodenFence(Site& site, float side) {
  for (const float y : {0.32f, 0.72f}) {
    sweep(site.matt(0xC8A070), side, {{7.3f, y}, {7.3f, y + 0.18f}, {7.38f, y + 0.18f}, {7.38f, y}});
  }
  if (!site.detailed) return;
  // The posts are centred 0.08 behind the back of the rails and are 0.16 wide, so they just touch
  // them.
  for (float z = 0; z < kTileLength; z += 3) site.matt(0x8C6440).box({side * 7.46f, 0.52f, z}, {0.16f, 1.04f, 0.16f});
}

void stoneWall(Site& site, float side) {
  constexpr float kStone = 1.5f;
  sweep(site.matt(0xD8D0C0), side, {{7.22f, 0.7f}, {7.22f, 0.84f}, {7.8f, 0.84f}, {7.8f, 0}});
  if (!site.detailed) return sweep(site.matt(0xA89C88), side, {{7.28f, 0}, {7.28f, 0.7f}});
  for (int course = 0; course < 2; ++course) {
    const float y = float(course) * 0.35f;
    for (int i = 0; i < kTileLength / kStone; ++i) {
      // The upper course is shifted by half a stone, 0.75, as in a bonded wall. Its last stone
      // runs that far past the tile's end and covers the gap at the start of a like tile.
      const float z = (float(i) + 0.5f * float(course)) * kStone;
      sweep(site.matt(blend(0x8C8070, 0xC4B8A0, hash(i, course))), side, {{7.28f, y}, {7.28f, y + 0.35f}}, z,
            z + kStone);
    }
  }
}

void snowBank(Site& site, float side) {
  site.matt(0xF8FCFF).loft(5, site.detailed ? 24 : 8, [&](float u, float v) {
    // Turning `u` round on the right undoes the flip that mirroring gives the faces. The noise
    // covers 16 units along the tile and repeats after 16, so the bank joins up with the next
    // tile's.
    const float across = side > 0 ? 1 - u : u, swell = noise({v * 16, across * 2 + side}, 16);
    // The bank reaches from 7.6 to 11.5. The sine brings both edges to zero height, and the 0.03
    // buries them.
    return vec3(side * (7.6f + 3.4f * across * across + 0.5f * across),
                std::sin(across * kPi) * (0.6f + 0.7f * swell) - 0.03f, v * kTileLength);
  });
  for (float z = 6; z < kTileLength; z += 12) {
    for (int ring = 0; ring < 4; ++ring) {
      post(site.matt(ring % 2 ? 0xF04828 : 0x282C38), {side * 7.8f, 0.45f * float(ring + 1), z}, 0.08f, 0.45f);
    }
  }
}

void streetLamps(Site& site, float side, bool banners) {
  for (float z = kFirstLamp; z < kTileLength; z += kLampSpacing) {
    // The lamp is modelled with its arm towards -x; the half turn on the left makes it reach over
    // the road there too.
    site.at({side * 8.1f, 0, z}, side > 0 ? 0 : 180);
    const std::vector<vec3> mast{{0, 0, 0}, {0, 6.6f, 0}, {-0.3f, 7.5f, 0}, {-1.1f, 8, 0}, {-2.5f, 8.15f, 0}};
    site.matt(0xD4DAE2).tube(mast, 0.12f, 0.055f, site.detailed ? 6 : 3).box({-2.8f, 8.15f, 0}, {1, 0.12f, 0.34f});
    site.lamp(rgb(0xFFF2D0)).box({-2.85f, 8.07f, 0}, {0.76f, 0.07f, 0.26f});
    if (site.detailed) site.matt(0x586274).box({0, 0.45f, 0}, {0.32f, 0.9f, 0.32f});
    if (banners) {
      site.matt(z < kLampSpacing ? 0x14B8C8 : 0xFF5A6E).box({0.42f, 5, 0}, {0.6f, 1.6f, 0.02f});
      if (site.detailed) site.matt(0xFFFFFF).box({0.42f, 4.55f, 0}, {0.6f, 0.14f, 0.05f});
    }
    if (site.climate.night) {
      // Two glows share a place just under the lamp, a round halo and a wide, thin streak.
      site.glow({-2.85f, 8.03f, 0}, {1.9f, 1.6f}, rgb(0xFFBF6B));
      site.glow({-2.85f, 8.03f, 0}, {3, 0.12f}, rgb(0x996633));
    }
  }
  // Puts back the frame that the loop moved, so that whatever is drawn next isn't placed at the
  // last lamp.
  site.at();
}

void lanterns(Site& site, float side) {
  for (float z = kFirstLamp; z < kTileLength; z += kLampSpacing) {
    const vec3 foot(side * 8.4f, 0, z);
    site.matt(0x2C3440).lathe({{0.16f, 0}, {0.07f, 0.9f}, {0.05f, 3.8f}, {0.14f, 3.9f}}, 5, foot);
    // The cap uses the dark colour still set from the post, so it has to come before the glass.
    site.solid.lathe({{0, 4.4f}, {0.36f, 4.4f}, {0, 4.75f}}, 4, foot);
    site.shining(rgb(0xFFE4A0)).lathe({{0.14f, 3.9f}, {0.26f, 4.4f}}, 4, foot);
  }
}

void telegraphLine(Site& site, float x) {
  for (float z = 4; z < kTileLength; z += kLampSpacing) {
    site.matt(0x7C5C40).tube({{x, 0, z}, {x, 7.6f, z}}, 0.14f, 0.1f, 4).box({x, 7, z}, {1.8f, 0.14f, 0.12f});
    if (!site.detailed) continue;
    for (const float arm : {-0.8f, 0.8f}) {
      // The last pole's wires go on past the tile's end. They meet the first pole of the next tile
      // only if kLampSpacing divides the tile's length.
      site.matt(0x48505C).tube(sagging({x + arm, 7.1f, z}, {x + arm, 7.1f, z + kLampSpacing}, 0.6f, 4), 0.022f, 0.022f,
                               3);
    }
  }
}

void board(Site& site, vec3 center, float width, Rect picture) {
  // Pictures are twice as wide as high: a width of 9 gives 4.5. The face lies 0.16 before the
  // centre, 0.08 clear of the backing box, whose extra 0.16 shows as a thin frame.
  const vec3 right(width / 2, 0, 0), up(0, width / 4, 0), face = center - kForward * 0.16f;
  site.matt(0x8894A8).box(center, {width + 0.16f, width / 2 + 0.16f, 0.16f});
  site.textured.paint(Color(1), {0, 0, 0.3f, 1});
  site.textured.texturedQuad(face - right + up, face + right + up, face + right - up, face - right - up, -kForward,
                             picture);
}

void billboard(Site& site, vec3 foot) {
  site.at(foot, foot.x > 0 ? 14 : -14);
  // The legs start 2 below the foot so that they reach the ground on a slope. Positions here are
  // in the frame set by at().
  for (const float side : kSides) strut(site.matt(0x687488), {side * 2.6f, -2, 0.3f}, {side * 2.6f, 8, 0.3f}, 0.35f);
  board(site, {0, 7.4f, 0}, 9, advert(site.dice.below(kAdverts)));
  site.at();
}

// High enough that the camera's high view, 7 above the road, passes under the signs.
void signGantry(Site& site, float z) {
  constexpr int kBraces = 16;
  constexpr float kLow = 8.4f, kHigh = 9.3f, kSignHeight = 8.8f;
  site.matt(kSteel);
  for (const float side : kSides) site.solid.box({side * kGantryPostX, kHigh / 2, z}, {0.36f, kHigh + 0.2f, 0.36f});
  for (const float y : {kLow, kHigh}) strut(site.solid, {-kGantryPostX, y, z}, {kGantryPostX, y, z}, 0.16f);
  for (int i = 0; i < kBraces; ++i) {
    // The braces run from x = -8 to 8 and alternate down and up, so one starts where the last
    // ended; brace 0 goes from the upper beam to the lower.
    const float x = float(i - kBraces / 2);
    strut(site.solid, {x, i % 2 ? kLow : kHigh, z}, {x + 1, i % 2 ? kHigh : kLow, z}, 0.09f);
  }
  const int sign = site.dice.below(kDirectionSigns);
  board(site, {1.7f, kSignHeight, z - 0.25f}, 3.5f, directionSign(sign));
  // Taking the next sign, with a wrap at the end, keeps the two from being the same.
  board(site, {5.5f, kSignHeight, z - 0.25f}, 3.5f, directionSign((sign + 1) % kDirectionSigns));
}

void overpass(Site& site, float z) {
  constexpr float kSpan = 130, kDeck = 9.6f;
  site.matt(0xC8CCD4).box({0, kDeck, z}, {kSpan, 1.2f, 8});
  site.matt(0xE8ECF0).box({0, kDeck + 0.9f, z}, {kSpan, 0.7f, 8.6f});
  for (const float x : {-50.f, -30.f, -11.f, 11.f, 30.f, 50.f})
    site.matt(0xB0B4C0).box({x, kDeck / 2 - 2, z}, {1.4f, kDeck + 4, 5});
  site.lamp(site.dice.color({0x28E0FF, 0xFF3CB4})).box({0, kDeck - 0.45f, z}, {kSpan, 0.22f, 8.3f});
  // Boards of 5.6 centred 3.4 to either side leave 1.2 between them, and sit in front of the
  // parapet's face at z - 4.3.
  for (const float x : {-3.4f, 3.4f}) board(site, {x, kDeck + 0.9f, z - 4.5f}, 5.6f, advert(site.dice.below(kAdverts)));
}

void festoon(Site& site, float z) {
  const auto string = sagging({-9.4f, 8, z}, {9.4f, 8, z}, 1.2f, 18);
  for (const float side : kSides) post(site.matt(0x4C3C30), {side * 9.4f, 0, z}, 0.2f, 8.1f);
  site.matt(0x303844).tube(string, 0.025f, 0.025f, 3);
  // Counted after the string is drawn, so only the pennants get a second face. The loop skips both
  // ends, which makes 17 pennants for 18 steps.
  const size_t firstIndex = site.solid.mesh.indices.size();
  for (size_t i = 1; i + 1 < string.size(); ++i) {
    const Color color = rgb(std::array{0xFF4848, 0xFFC629, 0x28B8FF, 0x48D868}[i % 4]);
    site.shining(color).triangle(string[i] - kRight * 0.36f, string[i] + kRight * 0.36f, string[i] - kUp * 0.75f,
                                 -kForward);
  }
  showBothSides(site.solid, firstIndex);
}

Color paving(float x, float z, Color stone) {
  const float away = std::abs(x);
  // Slabs are 1 across and 1.5 along, with a darker joint at the near edges. At x = -8.5, z = 2
  // neither test holds, so the shade comes from slab (8, 1) and is the same over the whole slab.
  // `z` must not be negative, or the remainder would count as a joint.
  const bool joint = std::fmod(away, 1.f) < 0.06f || std::fmod(z, 1.5f) < 0.09f;
  return shade(stone, joint ? 0.84f : 0.95f + 0.06f * hash(int(away), int(z / 1.5f)));
}

Color grassVerge(float x, float z) {
  const vec2 place(x * 2 + 40, z * 64 / kTileLength);
  // `tufts` varies slowly and repeats with the tile, while `speck` is one value for a cell of 1/16
  // by 1/10.
  const float tufts = fractal(place, 2, 64), speck = hash(int(x * 16), int(z * 10));
  const Color grass =
      speck > 0.988f ? rgb(x > 0 ? 0xFFF0A0 : 0xFFFFFF) : blend(0x5C9838, 0x94BC48, tufts * 0.8f + speck * 0.2f);
  // Gravel turns to grass between 7.7 and 8.1, and the tufts make that edge ragged: 0.5 leaves it
  // in place, and 0 moves it out by 0.3.
  return glm::mix(shade(rgb(0xC0A880), 0.9f + 0.2f * speck), grass,
                  ramp(7.7f, 8.1f, std::abs(x) + tufts * 0.6f - 0.3f));
}

Color concreteVerge(float x, float z) { return paving(x, z, rgb(0xB4B8C4)); }

}  // namespace cc::scenery
