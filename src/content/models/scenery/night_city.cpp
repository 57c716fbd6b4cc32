/*
 * Supplies the downtown, waterfront and tunnel stretches with their roadside, land and tile
 * builders, and strings them together with shared ones into a looping route. The route's table
 * holds pointers to these functions and roadsides, so geometry appears only when a builder is
 * called with a Site to fill. Which landmark a tile gets depends on site.tile.
 */
#include "content/models/scenery/buildings.h"
#include "content/models/scenery/crossings.h"
#include "content/models/scenery/furniture.h"
#include "content/models/scenery/plants.h"
#include "content/models/scenery/seafront.h"

namespace cc::scenery {
namespace {

constexpr Color kLitBlossom{2.6f, 1.15f, 1.3f, 1};  // bright enough to stay pink in the blue of the night

void lineAvenue(Site& site) {
  for (const float side : kSides) {
    kerb(site, side, rgb(0x303440));
    guardRail(site, side);
    streetLamps(site, side, true);
    // Trees keep the lamps' spacing. The strict bound leaves z = kTileLength to the next tile,
    // whose own loop starts at 0, so no tree is doubled at the join.
    for (float z = 0; z < kTileLength; z += kLampSpacing)
      broadleaf(site, {side * 10.8f, 0, z}, 5.5f, kLitBlossom, Seen::Near);
  }
}

const Roadside kAvenue{"avenue", lineAvenue, concreteVerge};

Land cityLand(Spot) { return {0, rgb(0xB4B8C4)}; }

void neonArch(Site& site, float z, Color light) {
  const std::vector<vec3> frame{{-9, 0, z}, {-9.6f, 7, z}, {-6, 10.5f, z}, {6, 10.5f, z}, {9.6f, 7, z}, {9, 0, z}};
  // Six points make five bars, so the loop stops one short of the end, where frame[i + 1] would
  // run out.
  for (size_t i = 0; i + 1 < frame.size(); ++i) {
    strut(site.shining(light), frame[i], frame[i + 1], 0.28f);
    site.glow(frame[i + 1], vec2(2.2f), shade(light, 0.6f));
  }
}

void buildDowntown(Site& site) {
  for (const float side : kSides) {
    streetFront(site, side * 15.5f, 8, 26);
    towers(site, side * 36, 40, 80);
  }
  // The remainders 5, 1 and 7 exclude one another, so a tile never gets two of the overpass, the
  // gantry and the arches.
  if (site.tile % 8 == 5) overpass(site, 7);
  if (site.tile % 8 == 1) signGantry(site, 28);
  // With the tile test in the loop condition, other tiles skip the loop at once. The colour goes
  // with z: the arch at 6 is 6/42 = 0.14 of the way from the first colour to the second, one at 18
  // is 0.43.
  for (float z = 6; site.tile % 8 == 7 && z < kTileLength; z += 12)
    neonArch(site, z, blend(0x28E0FF, 0xFF3CB4, z / 42));
  site.denser([&] {
    for (const float side : kSides) {
      for (float z = 4; z < kTileLength; z += 8)
        site.shining(rgb(0xA0E8FF)).box({side * 9.2f, 0.5f, z}, {0.16f, 1, 0.16f});
    }
  });
}

void ferrisWheel(Site& site, vec3 foot) {
  constexpr int kCabins = 16;
  constexpr float kRadius = 19;
  // From here to the closing at(), points are relative to the foot. The hub is 24 up and the rim
  // 19 from it, so the lowest point of the rim clears the foot by 5.
  site.at(foot, -25);
  const vec3 hub = kUp * (kRadius + 5);
  const auto rim = [&](int i) { return hub + angleAxis(360.f * float(i) / kCabins, kForward) * kUp * kRadius; };
  site.matt(0xC8CCD8).box(kUp * 0.5f, {36, 2, 12});
  for (const float side : kSides) strut(site.shining(rgb(0x8878C8)), {side * 10, 0, 1}, hub, 0.9f);
  // Cabins lie 22.5 degrees apart. On the last pass rim(16) comes to 360 degrees, the same place
  // as rim(0), which closes the ring.
  for (int i = 0; i < kCabins; ++i) {
    strut(site.shining(rgb(0x28E0FF)), rim(i), rim(i + 1), 0.45f);
    strut(site.shining(rgb(i % 2 ? 0xFF3CB4 : 0xB060FF)), hub, rim(i), 0.28f);
    site.shining(rgb(0xFFD890)).box(rim(i) - kUp * 1.2f, vec3(1.6f));
    site.glow(rim(i), vec2(3.2f), rgb(0xA070C0));
  }
  site.at();
}

void buildWaterfront(Site& site) {
  buildPromenade(site);
  if (site.tile == 6) ferrisWheel(site, {-52, kWaterLevel, 24});
}

// The road runs under a block of offices.
void buildUnderpass(Site& site) {
  tunnelMouths(site);
  for (const float side : kSides) {
    // On the left inner is -11 and outer -46, so the corners need min and max to come in rising
    // order on both sides.
    const float inner = side * 11, outer = side * 46;
    block(site, Strip::Ribbon, {{std::min(inner, outer), 0, 0.7f}, {std::max(inner, outer), 12, kTileLength - 0.7f}},
          Color(1));
  }
  // Starts at 12, where the side blocks end, and reaches 24 each way to bridge the gap of 22
  // between them. The dice set each tile's roof between 36 and 52.
  block(site, Strip::Glass, {{-24, 12, 0.7f}, {24, site.dice(36, 52), kTileLength - 0.7f}}, Color(1));
  if (site.first()) board(site, {0, 20, 0.3f}, 22, advert(3));
}

// The night flag makes paintRoadSurface() leave out cast shadows and light the open road from the
// lamps' pools. The initialisers must keep the order in which Climate declares its fields.
Climate cityNight() {
  return {.night = true,
          .sunDirection = glm::normalize(vec3(-0.3f, 0.8f, -0.35f)),
          .sunLight = {0.2f, 0.18f, 0.22f},
          .skyLight = {0.24f, 0.24f, 0.46f},
          .groundLight = {0.1f, 0.07f, 0.2f},
          .haze = rgb(0x40306E, 0.72f),
          .zenith = rgb(0x070B26),
          .midSky = rgb(0x232466),
          .horizon = rgb(0x6A3A86),
          .cloudLit = rgb(0x23245C),
          .cloudShaded = rgb(0x5C3C86),
          .ridges = {{0.15f, 16, rgb(0x342A6A), rgb(0x302662)}, {0.075f, 16, rgb(0x221E50), rgb(0x1E1A48)}},
          .seaside = true,
          .farGround = rgb(0x1E2056),
          .asphalt = rgb(0x5A6072)};
}

}  // namespace

// Built on the first call and kept from then on, so the reference stays valid. The stretches add
// up to 60 tiles before the first returns.
const Route& nightCityRoute() {
  static const Route route{"night city",
                           cityNight(),
                           {{9, &kAvenue, cityLand, buildDowntown},
                            {12, &kPromenade, seafrontLand, buildWaterfront},
                            {8, &kBridgeDeck, straitLand, suspensionBridge},
                            {9, &kHighway, quayLand, buildHarbour},
                            {9, &kAvenue, cityLand, buildDowntown},
                            {5, &kTunnelBore, cityLand, buildUnderpass},
                            {8, &kAvenue, cityLand, buildDowntown}}};
  return route;
}

}  // namespace cc::scenery
