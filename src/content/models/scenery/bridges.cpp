/*
 * Builds bridges one road tile at a time. Each builder works in the tile's own z, from 0 to
 * kTileLength, while startOf() and lengthOf() relate that to the whole bridge, so pylons, cables
 * and arches come out continuous over however many tiles it has. Parts on a joint between tiles
 * must be drawn by just one of them, which explains the loops that start at 1 and the half-open
 * ranges.
 */
#include "content/models/scenery/crossings.h"
#include "content/models/scenery/furniture.h"
#include "content/models/scenery/road_surface.h"

namespace cc::scenery {
namespace {

constexpr float kCableX = 10.2f;
constexpr float kHangerSpacing = 6;

void buildDeck(Site& site) {
  for (const float side : kSides) {
    concreteWall(site, side, rgb(0xE0E2E8));
    sweep(site.matt(0xC4C8D0), side, {{kDeckEdge, 0}, {kDeckEdge, 0.3f}, {10.6f, 0.3f}, {10.6f, -1.4f}, {0, -1.8f}});
    sweep(site.matt(0x4C90C8), side, {{9.7f, 1.15f}, {9.7f, 1.27f}, {9.8f, 1.27f}});
    for (float z = 0; site.detailed && z < kTileLength; z += 3)
      strut(site.solid, {side * 9.75f, 0, z}, {side * 9.75f, 1.2f, z}, 0.09f);
    // The pier reaches from y = -40.5 up to -1.5, where it meets the underside of the deck.
    site.matt(0xB4B8C4).box({side * 6, -21, 24}, {3, 39, 3});
    if (site.climate.seaside) streetLamps(site, side, false);
  }
}

float startOf(const Site& site) { return float(site.tile) * kTileLength; }
float lengthOf(const Site& site) { return float(site.tiles) * kTileLength; }

// This tile's points of a curve whose height is given along the bridge, 0..1.
std::vector<vec3> curveOver(const Site& site, float side, const std::function<float(float)>& height) {
  std::vector<vec3> points;
  // Both ends are included, so that neighbouring tiles share a point and the curve has no gap.
  // This needs a tile length that is a multiple of kHangerSpacing.
  for (float z = 0; z <= kTileLength; z += kHangerSpacing) {
    points.push_back({side * kCableX, height((startOf(site) + z) / lengthOf(site)), z});
  }
  return points;
}

// Skips point 0, which is the last point of the tile before and has its hanger from there.
void hang(MeshBuilder& builder, const std::vector<vec3>& curve) {
  for (size_t i = 1; i < curve.size(); ++i) strut(builder, curve[i], {curve[i].x, 0, curve[i].z}, 0.14f);
}

// Two pylons, a quarter of the way from each end.
void pylons(Site& site, float height, Color color) {
  for (const float share : {0.25f, 0.75f}) {
    const float z = share * lengthOf(site) - startOf(site);
    // A pylon exactly on a joint belongs to the tile that starts there, so it is not built twice.
    if (z < 0 || z >= kTileLength) continue;
    site.solid.paint(color, {0, 0, 0.25f, float(site.climate.night)});
    for (const float side : kSides) site.solid.box({side * (kCableX + 0.7f), height / 2 - 3, z}, {2, height + 6, 2.6f});
    site.solid.color = shade(color, 0.85f);
    for (const float level : {0.42f, 0.7f, 0.95f}) site.solid.box({0, height * level, z}, {2 * kCableX, 2, 1.8f});
    for (const float side : kSides) {
      if (site.climate.night) site.glow({side * kCableX, height + 1, z}, vec2(3), rgb(0xFF3030));
    }
  }
}

}  // namespace

const Roadside kBridgeDeck{"bridge", buildDeck, concreteVerge, Roadside::Kind::Bridge};

// Sinks the banks to the floor over 36 m inwards from the shore. The shore's wander fades out
// towards the road, so the banks keep their plain line near the bridge's ends.
Land channel(Spot spot, Land banks, float floor) {
  const float shore = 14 * spot.swell(60) * ramp(kVergeEdge, 40, spot.away());
  const float depth = ramp(0, 36, spot.inside - shore);
  return {glm::mix(banks.height, floor, depth), banks.color};
}

void cableStayedBridge(Site& site) {
  constexpr float kHeight = 46;
  constexpr int kStays = 8;
  pylons(site, kHeight, rgb(0xF8FAFC));
  site.matt(0xFFFFFF);
  for (const float share : {0.25f, 0.75f}) {
    const float pylon = share * lengthOf(site) - startOf(site);
    for (int stay = -kStays; stay <= kStays; ++stay) {
      // The outermost stay, 8, reaches 0.24 of the length, just short of the bridge's end or
      // middle, and is fixed at 28 + 16.8 = 44.8, just under the pylon's top.
      const float reach = float(stay) * lengthOf(site) * 0.24f / kStays,
                  top = kHeight - 18 + 2.1f * float(std::abs(stay));
      // Clips the stay to this tile; its other part comes from the next one, on the same straight
      // line.
      const float from = std::clamp(pylon, 0.f, kTileLength), to = std::clamp(pylon + reach, 0.f, kTileLength);
      // Drops stays that miss the tile, and also stay 0, whose reach of zero would be a divisor in
      // point().
      if (from == to) continue;
      for (const float side : kSides) {
        const auto point = [&](float z) { return vec3(side * kCableX, top * (1 - (z - pylon) / reach), z); };
        site.solid.tube({point(from), point((from + to) / 2), point(to)}, 0.11f, 0.11f, 3);
      }
    }
  }
}

void suspensionBridge(Site& site) {
  constexpr float kHeight = 38;
  pylons(site, kHeight, rgb(0xB84878));
  for (const float side : kSides) {
    const auto cable = curveOver(site, side, [](float along) {
      // It is 1 at the pylons, a quarter and three quarters along, and 0 at the ends and the
      // middle. Squaring it makes the cable sag: an eighth along it is 0.5, so the height is 2 +
      // 35 / 4 = 10.75.
      const float towardPylon = 1 - std::abs(std::abs(along - 0.5f) * 4 - 1);
      return 2 + (kHeight - 3) * towardPylon * towardPylon;
    });
    site.shining(rgb(0x58C8F8)).tube(cable, 0.2f, 0.2f, 4);
    hang(site.shining(rgb(0x5858A0)), cable);
    for (size_t i = 1; i < cable.size(); ++i) site.glow(cable[i], vec2(1.1f), rgb(0x70D8FF));
  }
}

void archBridge(Site& site) {
  constexpr float kHeight = 27, kHeadroom = 12;
  for (const float side : kSides) {
    const auto arch = curveOver(site, side, [](float along) { return kHeight * 4 * along * (1 - along); });
    site.matt(0xE03828).tube(arch, 0.8f, 0.8f, 5);
    // The bracing joins both arches, so it is built for one side only. The swing changes sign at
    // each step, which makes a zigzag, and the height test keeps it clear of the traffic.
    for (size_t i = 1; side > 0 && i < arch.size(); ++i) {
      const float swing = i % 2 ? 1 : -1;
      if (arch[i].y > kHeadroom)
        strut(site.solid, arch[i - 1] * vec3(swing, 1, 1), arch[i] * vec3(-swing, 1, 1), 0.45f);
    }
    hang(site.matt(0x788498), arch);
  }
}

void trussBridge(Site& site) {
  constexpr float kHeight = 10, kPanel = 12;
  site.matt(0x3C8C84);
  for (float z = 0; z < kTileLength; z += kPanel) {
    // The last panel of the bridge has no next peak to tie to. In other tiles the ties run past
    // the end, to the first peak of the next tile.
    const bool ends = site.last() && z + kPanel >= kTileLength;
    const float peak = z + kPanel / 2;
    for (const float x : {-kCableX, kCableX}) {
      for (const float foot : {z, z + kPanel}) strut(site.solid, {x, 0, foot}, {x, kHeight, peak}, 0.55f);
      if (ends) continue;
      strut(site.solid, {x, kHeight, peak}, {x, kHeight, peak + kPanel}, 0.7f);
      strut(site.solid, {x, kHeight, peak}, {-x, kHeight, peak + kPanel}, 0.25f);
    }
    strut(site.solid, {-kCableX, kHeight, peak}, {kCableX, kHeight, peak}, 0.6f);
  }
}

}  // namespace cc::scenery
