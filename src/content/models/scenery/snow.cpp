/*
 * Describes the snow route from its road edges and ground to its scenery and morning light, and
 * gathers it all in snowRoute(). Each stretch there combines a Roadside, a Land function and a
 * build function that fills one tile. The build functions set most things down through on() or
 * somewhere(), so these follow whatever ground the stretch has. The Land functions share valley()
 * as their base, which keeps the stretches alike in character.
 */
#include "content/models/scenery/buildings.h"
#include "content/models/scenery/crossings.h"
#include "content/models/scenery/furniture.h"
#include "content/models/scenery/plants.h"

namespace cc::scenery {
namespace {

constexpr uint32_t kSnow = 0xF8FAFF;
constexpr uint32_t kRock = 0x747C98;
// 0.4 above kWaterLevel. cableCar() starts its masts at this depth too, so that one standing in
// the lake reaches the ice.
constexpr float kIceLevel = -1.6f;

void linePloughedRoad(Site& site) {
  for (const float side : kSides) {
    guardRail(site, side);
    snowBank(site, side);
  }
}

void linePineRoad(Site& site) {
  linePloughedRoad(site);
  for (const float side : kSides) {
    // The sides are staggered by half a step: 2, 14, 26, 38 on the right and 8, 20, 32, 44 on the
    // left. With a shift of up to 3 the last pine is at 47 at most, still in the tile.
    for (float z = side > 0 ? 2 : 8; z < kTileLength; z += 12) {
      const vec3 foot(side * site.dice(11.4f, 13), 0, z + site.dice(0, 3));
      pine(site, foot, site.dice(8, 13), true, Seen::Near);
    }
  }
}

void lineResortStreet(Site& site) {
  for (const float side : kSides) {
    woodenFence(site, side);
    snowBank(site, side);
    lanterns(site, side);
    pine(site, {side * 11.6f, 0, 24 + side * 20}, 7, true, Seen::Near);
  }
}

// Slush strays onto the shoulder.
Color snowVerge(float x, float z) {
  // z is scaled so that a tile covers 32 units, the period of the noise, and the drifts match
  // where tiles join.
  const float drift = fractal({x * 3 + 60, z * 32 / kTileLength}, 3, 32);
  // Alpha lets the road show through. With an average drift the snow fades in from 6.6 to 7.15
  // across; a drift of 1 moves that inward by 0.55.
  return withAlpha(blend(0xDCE6F8, kSnow, drift + 0.3f), ramp(6.6f, 7.15f, std::abs(x) + (drift - 0.5f) * 1.1f));
}

const Roadside kPloughedRoad{"ploughed", linePloughedRoad, snowVerge};
const Roadside kPineRoad{"pines", linePineRoad, snowVerge};
const Roadside kResortStreet{"resort", lineResortStreet, snowVerge};

Land valley(Spot spot) {
  // Both terms are 0 at 12, so the ground meets the road's edge level. The first raises the far
  // slopes and the second adds small humps close by.
  return {ramp(15, 140, spot.away()) * (8 + 52 * spot.swell(90)) + ramp(12, 20, spot.away()) * 1.5f * spot.swell(12),
          rgb(kSnow)};
}

Land pass(Spot spot) {
  // Climbs to full height by 58 across, where the valley takes until 140, and so hems the road in.
  const float wall = ramp(13, 58, spot.away()) * (10 + 44 * spot.swell(42));
  const float bare = band(spot.away(), 36, 16, 8) * ramp(0.42f, 0.56f, spot.swell(13));
  return {wall + valley(spot).height * 0.4f, blend(kSnow, kRock, bare)};
}

Land frozenLake(Spot spot) {
  // Ice lies on the left, about 20 to 136 across. It grows with spot.inside, and at 0 the ground
  // is exactly that of valley().
  const float ice = spot.x < 0 ? band(spot.away(), 78, 58, 6) * ramp(0, 50, spot.inside) : 0;
  return {glm::mix(valley(spot).height, kIceLevel, ice),
          glm::mix(rgb(kSnow), blend(0x68B8E8, 0xB8E8FC, spot.swell(20)), ice)};
}

Land gorge(Spot spot) {
  const float bare = band(spot.inside, 24, 14, 6);
  return channel(spot, {valley(spot).height, blend(kSnow, kRock, bare)}, -8);
}

void scatterPines(Site& site, int count, float nearest, float farthest) {
  for (int i = 0; i < count; ++i) {
    const float side = i % 2 ? 1 : -1;
    const vec3 foot = site.somewhere(side * nearest, side * farthest);
    // Ground this low is the lake, so trees that land there are dropped and fewer than `count` may
    // be planted.
    if (foot.y > -0.5f) pine(site, foot, site.dice(7, 15), true, Seen::Far);
  }
}

void woods(Site& site, int count, float nearest) {
  scatterPines(site, count, nearest, 95);
  // The additional 16 go to the mesh that the low quality level leaves out.
  site.denser([&] { scatterPines(site, 16, nearest, 70); });
}

void snowman(Site& site, vec3 foot) {
  // The balls overlap and the lowest is sunk 0.2 into the ground, so no gap shows on a slight
  // slope.
  site.matt(kSnow)
      .sphere(foot + kUp * 0.8f, vec3(1), 8)
      .sphere(foot + kUp * 2.1f, vec3(0.72f), 8)
      .sphere(foot + kUp * 3.1f, vec3(0.52f), 8);
  site.matt(0xE03030).cylinder(foot + kUp * 2.6f, 0.55f, 0.2f, 8);
  site.matt(0x202430).cylinder(foot + kUp * 3.5f, 0.6f, 0.07f, 8).cylinder(foot + kUp * 3.5f, 0.36f, 0.6f, 8);
  site.matt(0xFF7A1A).tube({foot + vec3(0, 3.1f, -0.4f), foot + vec3(0, 3.05f, -1.1f)}, 0.12f, 0.01f, 4);
}

// It climbs the valley's sides, over the road.
void cableCar(Site& site, float z) {
  // The outer masts rise 14 above the ground at their spot, while the inner two have a fixed
  // height of 17. Cabins hang 2.6 below the cable, so over the road their floors are about 13 up.
  const std::array<vec3, 4> tops{site.on(-80, z) + kUp * 14.f, vec3(-17, 17, z), vec3(17, 17, z),
                                 site.on(80, z) + kUp * 14.f};
  for (size_t i = 0; i < tops.size(); ++i) {
    strut(site.matt(0x586478), {tops[i].x, kIceLevel, z}, tops[i], 0.8f);
    site.solid.box(tops[i], {2.6f, 0.5f, 1});
    // The first mast has no neighbour to its left. Four masts make three spans, with two cabins on
    // each.
    if (i == 0) continue;
    strut(site.matt(0x384050), tops[i - 1], tops[i], 0.13f);
    for (const float along : {0.3f, 0.72f}) {
      const vec3 grip = glm::mix(tops[i - 1], tops[i], along), cabin = grip - kUp * 2.6f;
      strut(site.matt(0x384050), grip, cabin, 0.16f);
      site.matt(site.dice.color({0xE83028, 0xFFC020, 0x2878E8})).roundedBox(cabin, {2.6f, 2.3f, 2}, 0.5f, 1);
      // Narrower than the cabin but 0.1 deeper, so the windows show on the front and back faces.
      site.matt(0x284868).box(cabin + kUp * 0.25f, {1.9f, 0.8f, 2.1f});
    }
  }
}

void buildPineForest(Site& site) {
  scatterPines(site, 10, 16, 30);
  woods(site, 18, 28);
  if (site.tile % 6 == 4) signGantry(site, 30);
}

void buildResort(Site& site) {
  woods(site, 14, 42);
  for (const float side : kSides) {
    // In the middle tile the church takes the whole right side, including the place of the chalet
    // farther out.
    if (site.tile == site.tiles / 2 && side > 0) {
      church(site, site.on(21, 28), Color(1));
      continue;
    }
    for (float z = 8; z < kTileLength; z += 16) chalet(site, site.on(side * site.dice(19, 23), z));
    chalet(site, site.somewhere(side * 36, side * 60));
  }
  if (site.tile % 2) festoon(site, 24);
  // Among the tiles divisible by 3, even ones have it on the right and odd ones on the left: 0
  // right, 3 left, 6 right.
  if (site.tile % 3 == 0) snowman(site, site.on(site.tile % 2 ? -12.5f : 12.5f, 16));
}

void buildLakeside(Site& site) {
  woods(site, 30, 17);
  if (site.tile % 5 == 2) cableCar(site, 24);
  if (site.tile % 5 == 0) billboard(site, site.on(17, 20));
  if (site.tile % 3 == 1) chalet(site, site.somewhere(24, 40));
}

void buildPass(Site& site) {
  woods(site, 12, 16);
  for (int i = 0; i < 8; ++i) {
    // Odd and even turns take opposite sides, so each side gets four boulders, 15 to 26 from the
    // middle.
    const vec3 center = site.somewhere(kSides[i % 2] * 15, kSides[i % 2] * 26);
    lump(site, center, vec3(site.dice(1.5f, 3.4f)), rgb(0xC8D4EC), rgb(0x485068));
  }
}

void buildMountain(Site& site) {
  tunnelHill(site, rgb(kRock), rgb(kSnow), [&](vec3 foot) { pine(site, foot, site.dice(5, 9), true, Seen::Far); });
}

void buildGorge(Site& site) {
  archBridge(site);
  woods(site, 14, 18);
}

Climate alpineMorning() {
  // Behind the driver and to the right. It must have unit length, because the lighting uses its
  // dot product with normals directly.
  return {.sunDirection = glm::normalize(vec3(0.62f, 0.55f, -0.5f)),
          .sunLight = {0.86f, 0.68f, 0.46f},
          .skyLight = {0.52f, 0.6f, 0.8f},
          .groundLight = {0.36f, 0.39f, 0.48f},
          .haze = rgb(0xD8E0F4, 0.7f),
          .zenith = rgb(0x3460C0),
          .midSky = rgb(0x90B4EC),
          .horizon = rgb(0xFFE0DC),
          .cloudLit = rgb(0xFFF4F4),
          .cloudShaded = rgb(0xB0B8DC),
          .cloudFrom = 0.52f,
          .ridges = {{0.3f, 16, rgb(0x98A4CC), rgb(0x7488BC), 0.42f}, {0.13f, 32, rgb(0x88A4C4), rgb(0x7090B8), 0.6f}},
          .farGround = rgb(0xE0E8F8),
          .asphalt = rgb(0x586278)};
}

}  // namespace

const Route& snowRoute() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The tunnel lies between two stretches that use pass() as it does, and the ground
  // carries on in the same manner on both sides.
  static const Route route{"snow",
                           alpineMorning(),
                           {{9, &kPineRoad, valley, buildPineForest},
                            {7, &kResortStreet, valley, buildResort},
                            {10, &kPloughedRoad, frozenLake, buildLakeside},
                            {6, &kPloughedRoad, pass, buildPass},
                            {4, &kTunnelBore, pass, buildMountain},
                            {3, &kPloughedRoad, pass, buildPass},
                            {4, &kBridgeDeck, gorge, buildGorge},
                            {7, &kPineRoad, valley, buildPineForest},
                            {5, &kResortStreet, valley, buildResort},
                            {3, &kPineRoad, valley, buildPineForest}}};
  return route;
}

}  // namespace cc::scenery
