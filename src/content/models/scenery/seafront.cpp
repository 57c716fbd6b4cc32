/*
 * Dresses the seafront and harbour stretches of a route with road edges, ground and scenery. Each
 * Roadside pairs a function that lines both kerbs with one that colours the verge, the Land
 * functions give a spot's height and colour, and the build functions fill one Site tile with
 * props. Shapes take the paint and frame last set on the Site, so a prop that moves the frame with
 * at() resets it before returning.
 */
#include "content/models/scenery/seafront.h"

#include "content/models/scenery/buildings.h"
#include "content/models/scenery/crossings.h"
#include "content/models/scenery/furniture.h"
#include "content/models/scenery/plants.h"

namespace cc::scenery {
namespace {

// The crane stands at x = -38 with legs 6 to either side, so its outer pair is at -44, one unit
// inside this edge. Move the two together.
constexpr float kQuayEdge = 45;

void linePromenade(Site& site) {
  for (const float side : kSides) {
    kerb(site, side, rgb(0xE0483C));
    guardRail(site, side);
    streetLamps(site, side, true);
    for (float z = side > 0 ? 6 : 5; z < kTileLength; z += 12)
      palm(site, {side * site.dice(10, 10.6f), 0, z}, Seen::Near);
  }
  // Pieces 10 long every 12 leave gaps centred on z = 12, 24, 36 and 48. The last gap runs over
  // into the next tile, so the rhythm holds across the joint.
  for (float z = 1; z < kTileLength; z += 12) hedge(site, 12.3f, z, z + 10);
}

Color promenadeVerge(float x, float z) { return x > 11 ? rgb(0x5AA040) : paving(x, z, rgb(0xE6D2B4)); }

void lineHighway(Site& site) {
  for (const float side : kSides) {
    concreteWall(site, side, rgb(0xE0E2E8));
    streetLamps(site, side, false);
  }
}

// A roll of n stacks n + 1 containers, because level 0 is built too. Centres are 2.6 apart and
// boxes 2.5 high, which leaves a dark joint of 0.1 between levels.
void containerStack(Site& site, float x, float z) {
  for (int level = site.dice.below(4); level >= 0; --level) {
    const Color paint = site.dice.color({0xE04830, 0x2878D8, 0xF8B020, 0x28A878, 0xE8ECF0});
    const vec3 center(x, 1.3f + 2.6f * float(level), z);
    site.matt(shade(paint, site.climate.night ? 1.5f : 1)).box(center, {4.8f, 2.5f, 11.5f});
    // Each of these sticks out 0.05 beyond the container, one at the ends and one at the sides, so
    // that no two faces lie in the same plane and flicker.
    site.matt(shade(paint, 0.7f)).box(center, {0.25f, 2.3f, 11.6f}).box(center, {4.9f, 0.9f, 6});
  }
}

void dockCrane(Site& site, vec3 foot) {
  site.at(foot);
  // The last number is 1 at night, which makes bakeLight() leave the colour alone, and 0 by day,
  // when the crane is lit like any matt shape.
  site.solid.paint(rgb(site.climate.night ? 0xA05838 : 0xF86828), {0, 0, 0.2f, float(site.climate.night)});
  for (const float z : {-5.f, 5.f}) {
    for (const float x : {-6.f, 6.f}) strut(site.solid, {x, 0, z}, {x, 24, z}, 1.1f);
    strut(site.solid, {-6, 12, z}, {6, 24, z}, 0.6f);
    strut(site.solid, {-6, 12, z}, {6, 12, z}, 0.9f);
    strut(site.solid, {-6, 24, z}, {-5, 36, 0}, 0.7f);
  }
  site.solid.box({-10, 24.5f, 0}, {48, 1.8f, 3}).box({0, 24, 0}, {13, 1, 11});
  for (const float x : {-31.f, 13.f}) strut(site.solid, {-5, 36, 0}, {x, 25, 0}, 0.35f);
  site.lamp(rgb(0xF4F0E0)).box({7, 27, 0}, {6, 3, 4});
  for (const float x : {-30.f, -14.f, 6.f}) {
    if (site.climate.night) site.glow({x, 23, -2}, vec2(3.5f), rgb(0xFFD8A0));
  }
  site.at();
}

void warehouse(Site& site, float z) {
  const Bounds body{{site.dice(21, 25), 0, z}, {42, site.dice(6, 9), z + 19}};
  const Color tint = site.dice.color({0xB8D0E8, 0xF0D8B8, 0xE8B0A0});
  walls(site, Strip::Ribbon, body, tint);
  roof(site, body, 3, site.dice.color({0x4878B0, 0xC05038, 0x788498}), tint);
}

}  // namespace

const Roadside kPromenade{"promenade", linePromenade, promenadeVerge};
const Roadside kHighway{"highway", lineHighway, concreteVerge};

Land seafrontLand(Spot spot) {
  if (spot.x > 0) return {0, rgb(0xD8CCB8)};
  // The beach starts level with the road at 12 and is down to -2.6 at 15, already below
  // kWaterLevel, so the shoreline lies between the two.
  return {-2.6f * ramp(12, 15, spot.away()) - 7 * ramp(15, 75, spot.away()), rgb(0xE6D2B4)};
}

Land quayLand(Spot spot) { return {spot.x < -kQuayEdge ? -10.f : 0.f, rgb(0xB0B4BC)}; }

Land straitLand(Spot spot) { return channel(spot, seafrontLand(spot), -9); }

void sailingBoats(Site& site, float side) {
  if (site.climate.night || !site.dice.chance(0.7f)) return;
  const vec3 place{side * site.dice(45, 110), kWaterLevel, site.dice(0, kTileLength)};
  site.at(place, site.dice(-40, 40));
  // Taken before the hull, so hull and sails are both doubled. Inside denser() this counts the
  // extra mesh, which is the one that showBothSides() then sees as well.
  const size_t firstIndex = site.solid.mesh.indices.size();
  site.shining(rgb(0xF4F8FC)).extrude({{-3, 0.9f}, {-2.2f, 0}, {2.4f, 0}, {2.7f, 0.8f}}, -0.8f, 0.8f);
  site.solid.quad({0, 1.2f, 0}, {2.5f, 1.2f, 0}, {1.5f, 4.4f, 0}, {0, 7.5f, 0}, kForward);
  site.shining(site.dice.color({0xFF7860, 0xFFC629, 0x2878E8}));
  site.solid.quad({-0.2f, 1.2f, 0}, {-2.7f, 1.2f, 0}, {-1.7f, 3.8f, 0}, {-0.2f, 6.7f, 0}, kForward);
  showBothSides(site.solid, firstIndex);
  site.at();
}

void buildPromenade(Site& site) {
  streetFront(site, 19.5f, 5, 17);
  towers(site, 44, 30, 66);
  sailingBoats(site, -1);
  if (site.tile % 5 == 1) signGantry(site, 24);
  site.denser([&] {
    for (float z = 2; z < kTileLength; z += 16) palm(site, {site.dice(15, 17), 0, z}, Seen::Far);
    sailingBoats(site, -1);
  });
}

void buildHarbour(Site& site) {
  // End tiles get nothing but the gantry. A stretch therefore needs at least three tiles for its
  // middle one to reach the overpass below.
  if (site.first() || site.last()) return signGantry(site, 24);
  for (float z = 6; z < kTileLength; z += 12) {
    if (site.dice.chance(0.6f)) containerStack(site, -site.dice(19, 23), z);
    // This row reaches from -31.45 to -26.55, clear of the nearer stacks, which end at -25.45, and
    // of the crane's legs at -32.
    site.denser([&] { containerStack(site, -29, z); });
  }
  if (site.tile % 2) dockCrane(site, {-38, 0, 24});
  warehouse(site, 2);
  warehouse(site, 26);
  towers(site, 60, 22, 50);
  if (site.tile % 3 == 2) billboard(site, {16, 0, 23});
  if (site.tile == site.tiles / 2) overpass(site, 0);
}

}  // namespace cc::scenery
