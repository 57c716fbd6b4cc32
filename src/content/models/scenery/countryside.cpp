/*
 * Builds the countryside route from farmland, villages, a river crossing, a forest and a wind
 * farm. The land functions build on one another, with meadow as the base that fields, downs and
 * riverValley alter and forestFloor taking its height from downs. The tile builders lay the
 * railway first and then scatter trees and objects, picking landmarks by the remainder of the
 * tile's number so that neighbouring tiles differ. Random spots mostly come from inTheOpen, which
 * knows where the rails are.
 */
#include "content/models/scenery/buildings.h"
#include "content/models/scenery/crossings.h"
#include "content/models/scenery/furniture.h"
#include "content/models/scenery/plants.h"
#include "content/models/scenery/railway.h"
#include "content/models/scenery/windmills.h"

namespace cc::scenery {
namespace {

// The railway is on the left, so this bounds only negative x; on the right, things may stand as
// near as 15.
constexpr float kClearOfRails = 24;

Color summerLeaves(Dice& dice) { return blend(0x409838, 0x98C840, dice()); }
Color autumnLeaves(Dice& dice) { return dice.color({0x58A838, 0x80B838, 0x409040, 0xF0B028, 0xF08028, 0xD85028}); }

// Somewhere on either side, off the road and the railway.
vec3 inTheOpen(Site& site, float farthest) {
  // `farthest` has to be more than kClearOfRails, or the range on the left turns round and reaches
  // the rails.
  return site.dice.chance(0.5f) ? site.somewhere(15, farthest) : site.somewhere(-kClearOfRails, -farthest);
}

void lineFarmRoad(Site& site) {
  for (const float side : kSides) woodenFence(site, side);
  telegraphLine(site, 9.4f);
  broadleaf(site, {-10.8f, 0, 20}, 9, rgb(0x60B038), Seen::Near);
  for (const float z : {7.f, 15.f, 39.f})
    lump(site, {site.dice(10, 11.5f), 0.3f, z}, {1.1f, 0.9f, 1.6f}, rgb(0x78B840), rgb(0x307030), 7);
}

void lineForestRoad(Site& site) {
  for (const float side : kSides) {
    guardRail(site, side);
    // The left side starts 7 later than the right, so the trees don't stand in pairs.
    for (float z = side > 0 ? 3 : 10; z < kTileLength; z += 16) {
      const vec3 foot(side * site.dice(10, 11.2f), 0, z);
      broadleaf(site, foot, site.dice(10, 13), autumnLeaves(site.dice), Seen::Near);
    }
  }
}

void lineVillageStreet(Site& site) {
  for (const float side : kSides) {
    stoneWall(site, side);
    lanterns(site, side);
    // The two trees stand at opposite ends of the tile: z = 42 on the right and 6 on the left.
    broadleaf(site, {side * 10.6f, 0, 24 + side * 18}, 6, rgb(side > 0 ? 0xFFB8D0 : 0x70B840), Seen::Near);
  }
  // Three hedges of 9 starting at 2, 14 and 26, with gaps of 3 between them.
  for (float z = 2; z < 36; z += 12) hedge(site, 11.6f, z, z + 9);
}

Color cobbleVerge(float x, float z) {
  // Doubling the coordinates halves paving's slabs of 1 by 1.5 to cobbles of 0.5 by 0.75.
  return std::abs(x) < 10 ? paving(x * 2, z * 2, rgb(0xD0BCA0)) : grassVerge(x, z);
}

const Roadside kFarmRoad{"farm", lineFarmRoad, grassVerge};
const Roadside kForestRoad{"forest", lineForestRoad, grassVerge};
const Roadside kVillageStreet{"village", lineVillageStreet, cobbleVerge};

Land meadow(Spot spot) {
  return {ramp(22, 150, spot.away()) * (2 + 36 * spot.swell(110)), blend(0x5C9C38, 0xA0C448, spot.swell(30))};
}

Land fields(Spot spot) {
  static constexpr std::array kCrops{0xF0C850, 0x88BC40, 0xFFE030, 0x9C78D8, 0xE8B848, 0x60A438, 0xA87848, 0xB8D050};
  Land land = meadow(spot);
  if (spot.away() <= 21) return land;
  // Strips are numbered 1 to 4 outwards and negative on the left, so the two sides get different
  // crops.
  const int strip = (spot.away() < 45 ? 1 : spot.away() < 80 ? 2 : spot.away() < 140 ? 3 : 4) * (spot.x < 0 ? -1 : 1);
  // Fields are 64 long, and the shift of 24 per strip keeps their ends from lining up. At along =
  // 100, strip 2 gives 148 / 64, plot 2, while strip -2 gives 52 / 64, plot 0. Rounding down, not
  // towards zero, keeps the plot around zero from being twice as long.
  const int plot = int(std::floor((spot.along + 24.f * float(strip)) / 64));
  // The hash must stay below 1, as a value of 1 would index past the last crop.
  land.color = rgb(kCrops[size_t(hash(strip, plot) * kCrops.size())]);
  return land;
}

Land downs(Spot spot) {
  // Takes meadow's height and adds shorter, steeper hills that begin just beyond the verge.
  const Land land = meadow(spot);
  return {land.height + ramp(21, 60, spot.away()) * 16 * spot.swell(55), land.color};
}

Land forestFloor(Spot spot) { return {downs(spot).height, blend(0x407030, 0x98903C, spot.swell(14))}; }
Land riverValley(Spot spot) { return channel(spot, meadow(spot), -7); }

void scatterTrees(Site& site, int count, float farthest, Color (*leaves)(Dice&)) {
  for (int i = 0; i < count; ++i) {
    const vec3 foot = inTheOpen(site, farthest);
    const float height = site.dice(7, 12);
    // Spots in or barely above the water are dropped and not drawn again, so a river tile gets
    // fewer than `count` trees.
    if (foot.y > kWaterLevel + 1) broadleaf(site, foot, height, leaves(site.dice), Seen::Far);
  }
}

void hayBale(Site& site, vec3 foot) {
  // The bale lies on its side with its axis 0.8 up and a radius of 0.9, so it sinks 0.1 into the
  // grass. The closing at() puts the builder's frame back; without it, later shapes would land in
  // the bale's frame.
  site.solid.at(foot + kUp * 0.8f, {90, site.dice(0, 180), 0});
  site.matt(0xF0C860).cylinder(vec3(0), 0.9f, 1.4f, 8).at();
}

void sheep(Site& site, vec3 foot) {
  site.at(foot, site.dice(0, 360));
  site.matt(0xFFFCF0).sphere({0, 0.75f, 0}, {0.5f, 0.48f, 0.8f}, 6);
  site.matt(0x383030).box({0, 0.85f, 0.85f}, {0.3f, 0.34f, 0.44f}).box({0, 0.1f, 0}, {0.4f, 0.5f, 0.8f});
  site.at();
}

// What every tile of the countryside has.
void railsAndTrees(Site& site, int trees) {
  railway(site);
  scatterTrees(site, trees, 130, summerLeaves);
  site.denser([&] { scatterTrees(site, 8, 90, summerLeaves); });
}

void buildFarmland(Site& site) {
  railsAndTrees(site, 7);
  for (int i = 0; i < 5; ++i) hayBale(site, inTheOpen(site, 44));
  // The remainder by 4 gives a tile one landmark, and the remainder by 8 switches the side for
  // windmills and barns: the windmill is on the right on tile 8 and on the left on tile 4.
  if (site.tile % 4 == 0) windmill(site, site.on(site.tile % 8 ? -31 : 25, 30));
  if (site.tile % 4 == 2) barn(site, site.on(site.tile % 8 == 2 ? 27 : -36, 24));
  if (site.tile % 4 == 1) cottage(site, site.on(site.dice(40, 70), 20));
  for (float x = 17; site.tile % 4 == 3 && x < 80; x += 6.5f) poplar(site, site.on(x, 16), site.dice(11, 15));
  if (site.tile % 7 == 5) billboard(site, site.on(17, 40));
}

void buildWindFarm(Site& site) {
  railsAndTrees(site, 4);
  // One turbine is near and one far, on opposite sides, and the sides swap from tile to tile.
  windTurbine(site, site.tile % 2 ? site.somewhere(28, 50) : site.somewhere(-34, -55));
  windTurbine(site, site.tile % 2 ? site.somewhere(-70, -110) : site.somewhere(70, 110));
  for (int i = 0; i < 7; ++i) sheep(site, inTheOpen(site, 40));
  if (site.tile == 3) signGantry(site, 36);
}

void buildForest(Site& site) {
  // Lays the track itself instead of calling railsAndTrees(), which would add trees in summer
  // colours.
  railway(site);
  scatterTrees(site, 12, 44, autumnLeaves);
  for (int i = 0; i < 18; ++i) {
    const vec3 foot = inTheOpen(site, 90);
    pine(site, foot, site.dice(11, 18), false, Seen::Far);
  }
  site.denser([&] { scatterTrees(site, 14, 70, autumnLeaves); });
}

void buildVillage(Site& site) {
  railsAndTrees(site, 5);
  // The middle tile of the stretch, number 3 of 7 or 2 of 5. The church there takes the place of
  // the front row of cottages on the right.
  const bool square = site.tile == site.tiles / 2;
  if (square) church(site, site.on(20, 28), rgb(0x586478));
  for (float z = 8; z < kTileLength; z += 16) {
    if (!square) cottage(site, site.on(site.dice(18.5f, 21), z));
    // The left row starts at 27 to leave room for the railway.
    if (site.dice.chance(0.8f)) cottage(site, site.on(-site.dice(27, 31), z));
    if (site.dice.chance(0.5f)) cottage(site, site.on(site.dice(36, 60), z));
  }
  if (site.tile % 2) festoon(site, 24);
}

void buildRiverCrossing(Site& site) {
  railsAndTrees(site, 6);
  trussBridge(site);
}

Climate lateSummer() {
  return {.sunDirection = glm::normalize(vec3(-0.66f, 0.56f, -0.5f)),
          .sunLight = {1.12f, 0.9f, 0.55f},
          .skyLight = {0.44f, 0.48f, 0.58f},
          .groundLight = {0.22f, 0.22f, 0.15f},
          .haze = rgb(0xE8E4C8, 0.6f),
          .zenith = rgb(0x2878D0),
          .midSky = rgb(0x84C4EC),
          .horizon = rgb(0xFFECC4),
          .cloudLit = rgb(0xFFF8E8),
          .cloudShaded = rgb(0xC8C4DC),
          .cloudFrom = 0.53f,
          .ridges = {{0.14f, 8, rgb(0xA8BCD4), rgb(0x9CB0D0)}, {0.075f, 16, rgb(0x9CBC8C), rgb(0x84AC88)}},
          .farGround = rgb(0xB8CC90),
          .asphalt = rgb(0x66646C)};
}

}  // namespace

const Route& countrysideRoute() {
  static const Route route{"countryside",
                           lateSummer(),
                           {{14, &kFarmRoad, fields, buildFarmland, true},
                            {7, &kVillageStreet, meadow, buildVillage},
                            {4, &kBridgeDeck, riverValley, buildRiverCrossing},
                            {11, &kForestRoad, forestFloor, buildForest},
                            {11, &kFarmRoad, downs, buildWindFarm},
                            {5, &kVillageStreet, meadow, buildVillage},
                            {7, &kFarmRoad, fields, buildFarmland, true}}};
  return route;
}

}  // namespace cc::scenery
