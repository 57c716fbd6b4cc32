/*
 * Assembles the coast route, whose own parts are the beach, the headland and the boats in the
 * strait, while the promenade, harbour and bridge come from the seafront and crossings headers.
 * Each stretch joins a roadside, a land function and a builder: the land function gives height and
 * colour, and the builder sets objects on that ground or at fixed heights. The beach runs on
 * either side of the tunnel, and all three stretches use beachLand so that the terrain carries
 * through.
 */
#include "content/models/scenery/buildings.h"
#include "content/models/scenery/crossings.h"
#include "content/models/scenery/furniture.h"
#include "content/models/scenery/plants.h"
#include "content/models/scenery/seafront.h"

namespace cc::scenery {
namespace {

constexpr uint32_t kSand = 0xF4E0B0;
constexpr uint32_t kScrub = 0x68B048;
constexpr uint32_t kCliff = 0xD0A880;

void lineBeachRoad(Site& site) {
  for (const float side : kSides) guardRail(site, side);
  for (const vec3 foot : {vec3(-10.5f, 0, 8), vec3(-11.2f, 0, 12), vec3(-10, 0, 33), vec3(10.6f, 0, 22)})
    palm(site, foot, Seen::Near);
}

Color sandVerge(float x, float z) {
  // A tile spans 64 units of noise, the same number as the last argument, so that the pattern can
  // repeat from tile to tile without a seam. The 40 keeps the x coordinate positive down to x =
  // -20.
  return shade(rgb(kSand), 0.93f + 0.09f * fractal({x * 2 + 40, z * 64 / kTileLength}, 2, 64));
}

const Roadside kBeachRoad{"beach", lineBeachRoad, sandVerge};

Land beachLand(Spot spot) {
  // The sea side falls in two steps, and the swell moves the second one so that the shoreline
  // wanders. A swell of 0.5 shifts it by nothing, and a swell of 1 by 8, which makes it start at
  // 12 instead of 20. Nearer the road both sides are at height 0 and meet.
  if (spot.x < 0)
    return {-1.2f * ramp(12, 26, spot.away()) - 8 * ramp(20, 110, spot.away() + 16 * spot.swell(70) - 8), rgb(kSand)};
  const float hill = ramp(14, 100, spot.x) * (12 + 42 * spot.swell(80));
  const Color green = blend(0x48983C, 0x98C850, spot.swell(22));
  return {hill, glm::mix(rgb(kSand), green, ramp(12, 20, spot.x))};
}

void parasol(Site& site, vec3 foot) {
  constexpr int kPanels = 8;
  const Color cloth = site.dice.color({0xFF5A5A, 0x18B8B0, 0xFFB428, 0xFF4FB0, 0x3C84F0});
  // Corner i of the canopy, 45 degrees apart; corner 8 falls on corner 0 again, which closes the
  // ring.
  const auto rim = [&](int i) { return foot + angleAxis(360.f * float(i) / kPanels, kUp) * vec3(1.6f, 2.1f, 0); };
  strut(site.matt(0xFFFFFF), foot, foot + kUp * 2.6f, 0.08f);
  // Taken after the pole is drawn, so that only the cloth is made visible from below as well.
  const size_t firstIndex = site.solid.mesh.indices.size();
  for (int i = 0; i < kPanels; ++i)
    site.matt(i % 2 ? Color(1) : cloth).triangle(foot + kUp * 2.8f, rim(i), rim(i + 1), kUp);
  showBothSides(site.solid, firstIndex);
}

void beachHut(Site& site, vec3 foot) {
  const Color paint = site.dice.color({0xFF7868, 0x40C8C0, 0xFFD050, 0x68A8F8});
  // The body reaches 1 below the foot, which hides gaps where the sand slopes.
  const Bounds body{foot - vec3(1.3f, 1, 1.4f), foot + vec3(1.3f, 2.3f, 1.4f)};
  site.matt(paint).box(body.center(), body.size());
  // At 2.9 this is 0.1 deeper than the body, so it shows as a door at both ends.
  site.matt(0xFFFFFF).box(foot + kUp * 0.9f, {0.9f, 1.9f, 2.9f});
  roof(site, body, 0.9f, Color(1), paint);
}

void lighthouse(Site& site, vec3 foot) {
  constexpr int kBands = 5;
  constexpr float kBand = 4.2f, kTop = kBands * kBand + 2;
  lump(site, foot, {11, 4, 11}, rgb(kCliff), rgb(0x8C7460), 9);
  for (int i = 0; i < kBands; ++i) {
    // A band starts with the radius and height at which the one below ended: band 1 goes from 2.75
    // at 6.2 to 2.5 at 10.4. The last ends at 23, which is kTop.
    const float radius = 3 - 0.25f * float(i), y = 2 + kBand * float(i);
    site.matt(i % 2 ? 0xE83830 : 0xFFFFFF).lathe({{radius, y}, {radius - 0.25f, y + kBand}}, 12, foot);
  }
  site.matt(0x303848).cylinder(foot + kUp * kTop, 2.6f, 0.6f);
  site.matt(0xE83830).lathe({{0, kTop + 3}, {2.3f, kTop + 3}, {0, kTop + 5}}, 10, foot);
  // The lens has its own mesh, modelled about the origin, because it is handed over as a mover
  // with a separate position. It stands on the 0.6 thick gallery, and its 2.4 reach the roof at
  // kTop + 3.
  MeshBuilder lens;
  lens.paint(rgb(0x386078)).cylinder(vec3(0), 1.4f, 2.4f).paint(rgb(0xFFF4B0)).box({0, 1.2f, 0}, {3.1f, 1.6f, 1.5f});
  site.movers.push_back({Mover::Kind::Beacon, foot + kUp * (kTop + 0.6f), lens.build()});
}

void villa(Site& site, vec3 foot) {
  const Color tint = site.dice.color({0xFFFFFF, 0xFFE0C0, 0xFFF0B8});
  // Sunk by 3, since villas stand on the hillside and the downhill wall must still meet the
  // ground.
  const Bounds body{foot - vec3(4.5f, 3, 5.5f), foot + vec3(4.5f, 6, 5.5f)};
  walls(site, Strip::Cottage, body, tint);
  roof(site, body, 1.8f, rgb(0xE07040), tint);
}

void buildBeach(Site& site) {
  for (int i = 0; i < 4; ++i) parasol(site, site.somewhere(-16, -29));
  for (float z = 10; site.tile % 3 == 1 && z < 40; z += 5) beachHut(site, site.on(-17, z));
  for (int i = 0; i < 4; ++i) palm(site, site.somewhere(14, 34), Seen::Far);
  for (int i = 0; i < 9; ++i)
    broadleaf(site, site.somewhere(24, 105), site.dice(5, 9), blend(0x389040, 0x80C040, site.dice()), Seen::Far);
  for (int i = 0; i < 5; ++i)
    lump(site, site.somewhere(13.5f, 22), vec3(site.dice(0.8f, 1.6f)), site.dice.color({kScrub, kScrub, 0xF060A0}),
         rgb(0x287038));
  for (const float z : {12.f, 36.f}) villa(site, site.on(site.dice(32, 80), z));
  // Placed at the water's level and not on the ground, which slopes away below the sea here; the
  // lump under the tower serves as its rock.
  if (site.tile == 5) lighthouse(site, {-58, kWaterLevel, 24});
  if (site.tile % 4 == 2) billboard(site, site.on(16, 8));
  sailingBoats(site, -1);
  site.denser([&] {
    for (int i = 0; i < 5; ++i) palm(site, site.somewhere(14, 50), Seen::Far);
    for (int i = 0; i < 4; ++i) parasol(site, site.somewhere(-16, -29));
  });
}

void buildHeadland(Site& site) {
  tunnelHill(site, rgb(kCliff), rgb(kScrub),
             [&](vec3 foot) { broadleaf(site, foot, site.dice(4, 7), rgb(0x48A040), Seen::Far); });
}

void buildStrait(Site& site) {
  cableStayedBridge(site);
  // The end tiles of the stretch get their share of the bridge but no boats.
  if (site.first() || site.last()) return;
  for (const float side : kSides) sailingBoats(site, side);
}

Climate seasideNoon() {
  // Fields left out, such as night and cloudFrom, keep their defaults. The race track starts from
  // these values too, so a change here shows there unless raceDay() overrides it.
  return {.sunDirection = glm::normalize(vec3(-0.62f, 0.66f, -0.3f)),
          .sunLight = {0.95f, 0.84f, 0.62f},
          .skyLight = {0.42f, 0.5f, 0.66f},
          .groundLight = {0.2f, 0.19f, 0.2f},
          .haze = rgb(0xBFDFF2, 0.72f),
          .zenith = rgb(0x1C6EDE),
          .midSky = rgb(0x66B8F4),
          .horizon = rgb(0xCFE8F4),
          .cloudLit = rgb(0xFFFDF8),
          .cloudShaded = rgb(0xB4CDEC),
          .ridges = {{0.15f, 16, rgb(0x94BCE0), rgb(0x80ACD8)}, {0.075f, 16, rgb(0x68A8AC), rgb(0x5898A4)}},
          .seaside = true,
          .farGround = rgb(0x38A8DA),
          .asphalt = rgb(0x5A6072)};
}

}  // namespace

const Route& coastRoute() {
  // Built on the first call and kept, so the race track can read its climate whatever the order in
  // which the routes are first asked for.
  static const Route route{"coast",
                           seasideNoon(),
                           {{16, &kPromenade, seafrontLand, buildPromenade},
                            {8, &kBridgeDeck, straitLand, buildStrait},
                            {11, &kBeachRoad, beachLand, buildBeach},
                            {4, &kTunnelBore, beachLand, buildHeadland},
                            {4, &kBeachRoad, beachLand, buildBeach},
                            {10, &kHighway, quayLand, buildHarbour},
                            {7, &kPromenade, seafrontLand, buildPromenade}}};
  return route;
}

}  // namespace cc::scenery
