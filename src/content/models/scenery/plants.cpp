/*
 * Grows trees, bushes and hedges out of a few primitives: fronds, jagged cones, and balls
 * roughened by noise with loose leaves over them. Trees and lumps go into site.solid, where matt()
 * sets the colour for the vertices that follow; hedges go into site.textured. Leaves that must
 * show from behind are handled as a range, so the index count is noted before they are added and
 * showBothSides() is called after. Here site.detailed changes the geometry but not the number of
 * throws of site.dice, so a plainer tile keeps the same heights and turns.
 */
#include "content/models/scenery/plants.h"

#include "content/models/scenery/atlas.h"

namespace cc::scenery {
namespace {

// In radians, about 137.5 degrees. Successive leaves turned by it never line up, whatever their
// number.
constexpr float kGoldenAngle = 2.4f;
constexpr float kCloseToRoad = 26;
constexpr float kRootDepth = 0.8f;  // so that nothing floats on a slope

vec3 heading(float radians) { return {std::cos(radians), 0, std::sin(radians)}; }

// Walks `point` outward in equal steps while the pitch falls. With a lift of 1.15 and nine
// leaflets, the last one has along = 0.94 and a pitch of about -0.21, so the frond rises and then
// droops. Both sides join their corners in the same order, so the mirrored triangles wind opposite
// ways, and palm() has to run showBothSides() over them.
void frond(Site& site, vec3 point, vec3 outward, float lift, float length, Color color, int leaflets) {
  const vec3 sideways(-outward.z, 0, outward.x);
  for (int i = 0; i < leaflets; ++i) {
    const float along = (float(i) + 0.5f) / float(leaflets), pitch = lift - along * along * 1.1f - along * 0.4f;
    // The angle stays between 0.12 and 0.94 of a half turn, where the sine is positive, as pow()
    // with a fractional exponent needs.
    const float width = 0.62f * std::pow(std::sin(kPi * (0.12f + 0.82f * along)), 0.7f);
    const vec3 step = (outward * std::cos(pitch) + kUp * std::sin(pitch)) * length / float(leaflets);
    for (const float side : kSides) {
      const vec3 normal = kUp + sideways * side * 0.6f + outward * along * 0.5f;
      const uint32_t first = site.matt(shade(color, 0.8f)).vertex(point, normal);
      site.solid.vertex(point + step * 1.15f, normal);
      site.matt(glm::mix(color, rgb(0xB5DC4A), 0.4f))
          .vertex(point + step * 1.3f + (sideways * side - kUp * 0.55f) * width, normal);
      site.solid.join(first, first + 1, first + 2);
    }
    point += step;
  }
}

// Loose leaves over a ball of foliage break up its outline and dapple its shadow.
void leafSpray(Site& site, vec3 center, float radius, Color leaves, int count) {
  // Its own dice, seeded from the height of the ball, leave site.dice untouched when the spray is
  // left out.
  Dice dice(int(center.y * 977));
  const size_t firstIndex = site.solid.mesh.indices.size();
  for (int i = 0; i < count; ++i) {
    // Falls evenly from just under 1 to just above -0.7, so the leaves spread evenly over the ball
    // but leave its underside bare. It never reaches 1, so the root below stays real.
    const float rise = 1 - 1.7f * (float(i) + 0.5f) / float(count);
    const vec3 outward = heading(float(i) * kGoldenAngle) * std::sqrt(1 - rise * rise) + kUp * rise;
    const vec3 across = glm::normalize(glm::cross(outward, vec3(dice(-1, 1), 0.3f, dice(-1, 1))));
    // The share of `outward` tilts each leaf, so that one tip sticks out of the ball and the other
    // sinks into it.
    const vec3 along = glm::cross(outward, across) + outward * 0.45f, middle = center + outward * radius * 0.97f;
    site.matt(shade(leaves, 0.84f + 0.28f * rise + dice(0, 0.14f)));
    const uint32_t first = site.solid.vertexCount();
    for (const vec3 corner : {along, across * 0.6f, -along, across * -0.6f}) {
      site.solid.vertex(middle + corner * radius * 0.27f, outward + kUp * 0.4f);
    }
    site.solid.join(first, first + 1, first + 2, first + 3);
  }
  showBothSides(site.solid, firstIndex);
}

// A cone with a jagged rim.
void bough(Site& site, vec3 apex, float radius, float drop, int points, float twist, Color top, Color tips) {
  const uint32_t first = site.matt(top).vertex(apex, kUp);
  for (int i = 0; i < points; ++i) {
    const vec3 outward = heading(twist + 2 * kPi * float(i) / float(points));
    // Scales both radius and drop, so the short points lie on the same cone, only higher up.
    // `points` must be even, or two long ones would meet where the rim closes.
    const float reach = i % 2 ? 0.74f : 1;
    site.matt(shade(tips, i % 2 ? 0.88f : 1))
        .vertex(apex + (outward * radius - kUp * drop) * reach, outward + kUp * 0.6f);
  }
  for (int i = 0; i < points; ++i) site.solid.join(first, first + 1 + i, first + 1 + (i + 1) % points);
}

}  // namespace

void palm(Site& site, vec3 foot, Seen seen) {
  const bool fine = seen == Seen::Near && site.detailed;
  const float height = site.dice(6.2f, 8), lean = site.dice(0.5f, 1.3f);
  site.at(foot, site.dice(0, 360));
  std::vector<vec3> trunk;
  const int rings = fine ? 8 : 3, sides = fine ? 5 : 3;
  for (int i = 0; i <= rings; ++i) {
    const float up = float(i) / float(rings);
    // The square keeps the trunk upright at the foot and bends it more towards the top.
    trunk.push_back({lean * up * up, height * up - 0.2f, 0});
  }
  const uint32_t first = site.solid.vertexCount();
  site.matt(0xA8865E).tube(trunk, 0.2f, 0.11f, sides);
  // Counts sides + 1 vertices to a ring: with five sides, 0 to 5 keep their colour and 6 to 11 are
  // darkened. The bands depend on tube() laying out its rings that way.
  int vertex = 0;
  site.solid.edit(first, [&](Vertex& bark) { bark.color = shade(bark.color, vertex++ / (sides + 1) % 2 ? 0.82f : 1); });

  const int fronds = seen == Seen::Near ? 14 : 9;
  const size_t firstIndex = site.solid.mesh.indices.size();
  for (int i = 0; i < fronds; ++i) {
    // Young fronds stand up at 1.15 radians, old ones start at -0.25 and are darker.
    const float age = float(i) / float(fronds - 1);
    frond(site, trunk.back(), heading(float(i) * kGoldenAngle), glm::mix(1.15f, -0.25f, age), site.dice(2.7f, 3.4f),
          blend(0x58B83C, 0x1F7A3C, age), fine ? 9 : 3);
  }
  showBothSides(site.solid, firstIndex);
  site.at();
}

void lump(Site& site, vec3 center, vec3 radii, Color top, Color under, int sides) {
  const uint32_t first = site.solid.vertexCount();
  const float roughness = 0.4f * std::min({radii.x, radii.y, radii.z}), seed = site.dice(0, 50);
  site.matt(top).sphere(center, radii, sides).edit(first, [&](Vertex& vertex) {
    // Sampled by the normal alone, so vertices that share a place and a normal move together and
    // open no crack. The bump is within half of `roughness`, a fifth of the smallest radius at
    // most.
    const float bump = noise(vec2(vertex.normal.x, vertex.normal.z + vertex.normal.y * 2) * 2.5f + seed) - 0.5f;
    vertex.position += vertex.normal * bump * roughness;
    vertex.color = shade(glm::mix(under, top, ramp(-0.6f, 0.7f, vertex.normal.y)), 1 + bump * 0.14f);
  });
}

void broadleaf(Site& site, vec3 foot, float height, Color leaves, Seen seen) {
  const bool near = seen == Seen::Near;
  const Color under = leaves * vec4(0.58f, 0.68f, 0.68f, 1);
  const vec3 fork = foot + kUp * height * 0.4f;
  site.matt(0x6C4C34).tube({foot - kUp * kRootDepth, fork + kUp * height * 0.2f}, height * 0.04f, height * 0.018f,
                           near ? 5 : 3);
  // Far trees get fewer balls, one more if close to the road, and a radius a quarter larger to
  // fill the crown.
  const int balls = near ? 5 : std::abs(foot.x) < kCloseToRoad ? 4 : 3;
  const float turn = site.dice(0, 6);
  for (int i = 0; i < balls; ++i) {
    const float radius = height * site.dice(0.19f, 0.24f) * (near ? 1 : 1.25f);
    const vec3 center =
        i == 0 ? foot + kUp * height * 0.78f
               : fork + (heading(turn + float(i) * kGoldenAngle) * 0.19f + kUp * site.dice(0.08f, 0.22f)) * height;
    lump(site, center, vec3(radius), leaves, under, near && site.detailed ? 7 : 6);
    if (near && site.detailed) leafSpray(site, center, radius, leaves, 22);
  }
}

void poplar(Site& site, vec3 foot, float height) {
  site.matt(0x6C4C34).tube({foot - kUp * kRootDepth, foot + kUp * height * 0.3f}, 0.2f, 0.15f, 3);
  const Color leaves = blend(0x4C9438, 0x8CB83C, site.dice());
  lump(site, foot + kUp * height * 0.56f, vec3(0.13f, 0.46f, 0.13f) * height, leaves, shade(leaves, 0.62f), 7);
}

void pine(Site& site, vec3 foot, float height, bool snowy, Seen seen) {
  const bool fine = seen == Seen::Near && site.detailed;
  const int tiers = seen == Seen::Near ? 5 : 3, points = fine ? 12 : 8;
  const Color needles = snowy ? blend(0x1C5C50, 0x2C7858, site.dice()) : blend(0x24683C, 0x408844, site.dice());
  site.matt(0x5C4030).tube({foot - kUp * kRootDepth, foot + kUp * height * 0.35f}, height * 0.028f, height * 0.02f, 3);
  for (int tier = 0; tier < tiers; ++tier) {
    const float down = float(tier + 1) / float(tiers), twist = site.dice(0, 6);
    // Fewer tiers get a longer drop, so that they still overlap. Of five, the top one has its apex
    // at the full height and its rim at 0.76 of it; the lowest spans 0.44 to 0.12, well under the
    // rim above at 0.28.
    const float radius = height * (0.05f + 0.22f * down), drop = height * (0.12f + 0.5f / float(tiers) + 0.1f * down);
    const vec3 apex = foot + kUp * (height * (0.92f - 0.8f * down) + drop);
    const size_t firstIndex = site.solid.mesh.indices.size();
    bough(site, apex, radius, drop, points, twist, shade(needles, 0.6f), needles);
    // The lowest tier can be seen from beneath, so it is doubled even on plain trees. The snow
    // comes after this call and stays single-sided.
    if (fine || tier == tiers - 1) showBothSides(site.solid, firstIndex);
    if (snowy)
      bough(site, apex + kUp * height * 0.025f, radius * 0.8f, drop * 0.8f, points, twist, rgb(0xDCE8FC), Color(1));
  }
}

void hedge(Site& site, float x, float fromZ, float toZ) {
  constexpr int kRound = 5;
  const StripLayout strip = layoutOf(Strip::Hedge);
  const int rows = int((toZ - fromZ) / 1.6f) + 2;
  const uint32_t first = site.textured.vertexCount();
  for (int row = 0; row < rows; ++row) {
    // The clamp puts the first and last rows right at the ends, with their neighbours close by. A
    // hedge of 17 m has 12 rows, and row 1 lies at 0.3/9.6 of the length, 0.53 m in. As the end
    // rows shrink to 0.05, this closes the hedge with blunt caps. The divisor is positive only
    // from three rows up, a length of at least 1.6 m.
    const float z = glm::mix(fromZ, toZ, clamp01((float(row) - 0.7f) / (float(rows) - 2.4f)));
    for (int i = 0; i < kRound; ++i) {
      const float share = float(i) / (kRound - 1), size = row == 0 || row == rows - 1 ? 0.05f : site.dice(0.85f, 1.15f);
      // Rounding can leave the sine of a half turn just below zero, and pow() below would then
      // give NaN; hence the abs().
      const vec3 normal(-std::cos(share * kPi), std::abs(std::sin(share * kPi)), 0);
      const vec4 data(z / 20, glm::mix(strip.top, strip.bottom, share), 0, 0);
      site.textured.paint(shade(Color(1), 0.7f + 0.5f * normal.y), data);
      site.textured.vertex({x + normal.x * 0.8f * size, std::pow(normal.y, 0.6f) * 1.15f * size, z}, normal);
    }
  }
  site.textured.grid(first, rows, kRound);
}

}  // namespace cc::scenery
