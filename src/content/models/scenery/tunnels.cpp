/*
 * Builds a tunnel in two parts: the bore, a roadside with the same lining for each tile, and the
 * hill around it, which depends on where the tile lies in its stretch. Both follow the kVault
 * outline, which is given for the right side and mirrored by multiplying x by -1. tunnelHill()
 * also sets the mouths, which appear only on the first and last tiles.
 */
#include "content/models/scenery/crossings.h"
#include "content/models/scenery/furniture.h"
#include "content/models/scenery/road_surface.h"

namespace cc::scenery {
namespace {

// From the foot of the right wall to the crown.
const std::vector<vec2> kVault{{kDeckEdge, 0}, {kDeckEdge, 1.8f}, {kDeckEdge, 2.3f}, {9.4f, 5},
                               {8.2f, 7.4f},   {5.8f, 9},         {3, 9.8f},         {0, 10}};
constexpr float kLightSpacing = 12;
constexpr vec4 kIndoors{0, 0, 0.9f, 1};

void lining(Site& site, float side) {
  const bool neon = site.climate.night;
  // One colour for each strip between two points of kVault: eight points, seven strips. A point
  // added there needs a colour in both lists.
  const std::array<uint32_t, 7> warm{0x9C8468, 0x18A8A0, 0xD8B888, 0xB89468, 0x7C6448, 0x4C4038, 0x383030};
  const std::array<uint32_t, 7> cool{0x282858, 0xFF3CB4, 0x383C88, 0x2C3070, 0x202458, 0x181844, 0x141438};
  for (size_t i = 0; i + 1 < kVault.size(); ++i) {
    const uint32_t first = site.solid.vertexCount();
    sweep(site.solid.paint(rgb((neon ? cool : warm)[i]), kIndoors), side, {kVault[i], kVault[i + 1]});
    site.solid.edit(first, [](Vertex& vertex) {
      // Bakes in pools of light, one for each ring of lamps: the factor is 0.72 at z = 0 and 1.04
      // at z = 6, where the first ring stands. The pattern carries on across tiles if kTileLength
      // is a multiple of kLightSpacing.
      vertex.color = shade(vertex.color, 0.88f + 0.16f * std::cos(vertex.position.z * 2 * kPi / kLightSpacing - kPi));
    });
  }
}

void buildBore(Site& site) {
  const bool neon = site.climate.night;
  for (const float side : kSides) {
    lining(site, side);
    sweep(site.solid.paint(rgb(neon ? 0x4C5498 : 0xB8A488), kIndoors), side, {{7.2f, 0}, {7.4f, 0.7f}});
    sweep(site.solid.paint(rgb(neon ? 0x28E0FF : 0xE8C040), kIndoors), side,
          {{7.4f, 0.7f}, {7.42f, 0.8f}, {7.6f, 0.8f}});
    for (float z = kLightSpacing / 2; z < kTileLength; z += kLightSpacing) {
      // Rings alternate by night: z = 6 gives the first colour, 18 the second, 30 the first again.
      const Color ring = neon ? rgb(std::fmod(z, 24.f) < 12 ? 0x28E0FF : 0xB858FF) : rgb(0x584838);
      site.solid.paint(ring, kIndoors);
      for (size_t i = 0; i + 1 < kVault.size(); ++i) {
        const auto point = [&](size_t corner, float inset) { return vec3(kVault[corner] * vec2(side, 1) * inset, z); };
        const size_t firstIndex = site.solid.mesh.indices.size();
        // A flat rib between the vault and the same outline shrunk to 0.972. It is seen from both
        // directions of travel, hence the second side.
        site.solid.quad(point(i, 1), point(i + 1, 1), point(i + 1, 0.972f), point(i, 0.972f), -kForward);
        showBothSides(site.solid, firstIndex);
      }
      site.solid.paint(rgb(neon ? 0xE0F8FF : 0xFFF0C8), kIndoors).box({side * 5.6f, 8.6f, z + 2}, {0.5f, 0.16f, 2.6f});
      site.glow({side * 5.6f, 8.3f, z + 2}, {1.7f, 1.2f}, rgb(neon ? 0x3890D0 : 0xE0A050));
    }
  }
}

// A point of the hill: `round` runs over it from right to left, and `depth` is metres in from the mouth.
vec2 hillSection(float round, float depth) {
  // The arc goes a little below the horizontal at both ends, which sinks the foot of the hill into
  // the ground. The square root makes it swell quickly behind the mouth: a quarter of a tile in,
  // it is half grown.
  const float angle = glm::mix(-0.14f, kPi + 0.14f, round), grown = std::sqrt(clamp01(depth / kTileLength));
  const float rough = 0.75f + 0.55f * noise({round * 11, grown * 5});
  // At depth 0 the noise has no effect, so the hill starts as a clean arch behind the mouth wall.
  return vec2(std::cos(angle), std::sin(angle)) * glm::mix(vec2(13.5f, 12), vec2(62, 38) * rough, grown);
}

}  // namespace

const Roadside kTunnelBore{"tunnel", buildBore, concreteVerge, Roadside::Kind::Tunnel};

void tunnelMouths(Site& site) {
  if (!site.first() && !site.last()) return;
  // The last tile's mouth is turned round, so one set of shapes serves both ends.
  site.at({0, 0, site.first() ? 0 : kTileLength}, site.first() ? 0 : 180);
  for (const float side : kSides) {
    std::vector<vec2> wall{
        {0, 12.6f}, {side * 11, 12.6f}, {side * 14.5f, 8}, {side * 15.5f, -3}, {side * kDeckEdge, -3}};
    std::vector<vec2> collar;
    // Starts at the third point because the first two lie on the straight edge up from the deck.
    for (size_t i = 2; i < kVault.size(); ++i) wall.push_back(kVault[i] * vec2(side, 1));
    for (const vec2 point : kVault) collar.push_back(point * vec2(side, 1) * 0.99f);
    // Back along a larger outline, to close the collar into a band. The test comes before the
    // decrement, so the unsigned index stops at 0.
    for (size_t i = kVault.size(); i-- > 0;) collar.push_back(kVault[i] * vec2(side, 1) * 1.09f);
    site.matt(0xC0BCB8).extrude(wall, -0.4f, 0.6f);
    site.lamp(rgb(site.climate.night ? 0x28E0FF : 0xFFC629)).extrude(collar, -0.8f, -0.4f);
  }
  site.at();
}

void tunnelHill(Site& site, Color rock, Color cover, const std::function<void(vec3 foot)>& plant) {
  constexpr int kRound = 22, kRows = 7;
  const auto point = [&](int step, int row) {
    // Squaring packs the rows towards the mouth, where the shape changes fastest: the first of
    // seven ends at 1/49 of the tile.
    const float share = float(row) / kRows, sloping = share * share * kTileLength;
    // Inner tiles are fully grown throughout, which is also what an end tile reaches at its inner
    // edge, so the two join.
    const float depth = site.first() || site.last() ? sloping : kTileLength;
    return vec3(hillSection(float(step) / kRound, depth), site.last() ? kTileLength - sloping : sloping);
  };
  for (int row = 0; row < kRows; ++row) {
    for (int step = 0; step < kRound; ++step) {
      const vec3 a = point(step, row), b = point(step + 1, row), c = point(step + 1, row + 1), d = point(step, row + 1);
      // On the last tile the rows run backwards along z, which would turn the normal into the
      // hill.
      const vec3 normal = glm::normalize(glm::cross(b - a, d - a)) * (site.last() ? -1.f : 1.f);
      const bool gentle = normal.y + site.dice(-0.15f, 0.15f) > 0.42f;
      for (const auto& [second, third] : {std::pair(b, c), std::pair(c, d)}) {
        site.matt(shade(gentle ? cover : rock, site.dice(0.92f, 1.04f))).triangle(a, second, third, normal);
      }
      // Plants go only on the end tiles, on gentle ground and clear of the first two rows by the
      // mouth.
      if (gentle && row > 1 && (site.first() || site.last()) && site.dice.chance(0.3f)) plant((a + c) / 2.f);
    }
  }
  tunnelMouths(site);
}

}  // namespace cc::scenery
