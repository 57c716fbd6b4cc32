/*
 * Builds the race track route from four stretches that share one roadside, kTrackside, and one
 * landscape, parkland, and differ in length and in the function that fills their tiles. Those
 * fillers draw through the Site they are given and take their colours and positions from its dice,
 * so the order of calls decides what each draw yields. The weather is the coast's with three
 * fields changed.
 */
#include "content/models/scenery/buildings.h"
#include "content/models/scenery/furniture.h"
#include "content/models/scenery/plants.h"
#include "content/models/scenery/route.h"

namespace cc::scenery {
namespace {

void hoardings(Site& site, float side) {
  constexpr float kPanel = 4, kX = 7.34f, kLow = 0.14f, kHigh = 1.15f;
  sweep(site.matt(0xF4F4F4), side, {{7.4f, 0}, {7.4f, 1.22f}, {7.7f, 1.22f}, {7.7f, 0}});
  site.textured.paint(Color(1), {0, 0, 0, 1});
  for (int i = 0; i < kTileLength / kPanel; ++i) {
    // The ends swap with the side so that the pictures are not mirrored: for i = 2 the right wall
    // gets left = 12 and right = 8, the left wall 8 and 12. At 7.34 the panels stand 0.06 in front
    // of the wall.
    const float x = side * kX, left = (float(i) + 0.5f + side / 2) * kPanel, right = left - side * kPanel;
    // Three panels in a row share an advert, and the right side runs four ahead: panel 5 takes
    // number 1 on the left and 5 on the right, before the wrap at kAdverts.
    site.textured.texturedQuad({x, kHigh, left}, {x, kHigh, right}, {x, kLow, right}, {x, kLow, left}, {-side, 0, 0},
                               advert((i / 3 + (side > 0 ? 4 : 0)) % kAdverts));
  }
}

void lineTrack(Site& site) {
  for (const float side : kSides) {
    kerb(site, side, rgb(0xE02828));
    hoardings(site, side);
    // Set after hoardings(), which paints in its own colour; the posts and wires below draw with
    // whatever site.solid was last given.
    site.matt(0x8894A8);
    for (float z = 0; z < kTileLength; z += 6)
      site.solid.tube({{side * 7.8f, 0, z}, {side * 7.8f, 3.2f, z}, {side * 7.3f, 4, z}}, 0.06f, 0.05f, 3);
    for (float y = 1.8f; site.detailed && y < 3.3f; y += 0.7f)
      sweep(site.solid, side, {{7.78f, y}, {7.78f, y + 0.035f}});
  }
}

Color lawnVerge(float x, float z) {
  return std::abs(x) < 9 ? concreteVerge(x, z) : rgb(std::fmod(z, 12.f) < 6 ? 0x60B040 : 0x50A038);
}

const Roadside kTrackside{"track", lineTrack, lawnVerge};

// The ground is level out to 40, which the stands (back to 28) and the paddock block (to 30) rely
// on, as they are built at fixed heights.
Land parkland(Spot spot) {
  return {ramp(40, 160, spot.away()) * 34 * spot.swell(100), blend(0x50A038, 0x88C048, spot.swell(26))};
}

void grandstand(Site& site, float side) {
  constexpr float kFrom = 2, kTo = 46, kBay = 11, kFront = 13, kBack = 27, kLow = 2, kHigh = 11;
  const StripLayout crowd = layoutOf(Strip::Crowd);
  const Color livery = site.dice.color({0xE02828, 0x1460E0, 0xFFBC0C});
  site.textured.paint(Color(1), {0, 0, 0, 1});
  for (float z = kFrom; z < kTo; z += kBay) {
    for (const float tier : {0.f, 0.5f}) {
      // Maps a share of the slope to a point on it: up = 0.5 gives 20 out and 6.5 high, where the
      // lower tier ends and the upper begins.
      const auto seat = [&](float up, float along) {
        return vec3(side * glm::mix(kFront, kBack, up), glm::mix(kLow, kHigh, up), along);
      };
      const float u = site.dice();
      site.textured.texturedQuad(seat(tier + 0.5f, z), seat(tier + 0.5f, z + kBay), seat(tier, z + kBay), seat(tier, z),
                                 kUp, {{u, crowd.top}, {u + 0.14f, crowd.bottom}});
    }
  }
  // The solid body lies 0.1 below the crowd's quads so that the two surfaces don't coincide.
  site.matt(0xD8DCE4).extrude(
      {{side * kFront, 0}, {side * kBack, 0}, {side * kBack, kHigh - 0.1f}, {side * kFront, kLow - 0.1f}}, kFrom, kTo);
  sweep(site.matt(livery), side, {{kFront - 0.2f, 1.2f}, {kFront - 0.2f, 2.5f}}, kFrom, kTo);
  // Eight strips of half a bay, 5.5 each, cover the 44 from kFrom to kTo; a change to any of these
  // needs a new count.
  for (int i = 0; i < 8; ++i) {
    const float z = kFrom + float(i) * kBay / 2;
    site.shining(shade(i % 2 ? rgb(0xF0F4FF) : livery, 0.92f))
        .extrude({{side * 14, 16}, {side * 28, 14}, {side * 28, 14.4f}, {side * 14, 16.5f}}, z, z + kBay / 2);
  }
  for (float z = kFrom; z <= kTo; z += kBay) {
    site.matt(0xE8ECF0).tube({{side * kBack, kHigh, z}, {side * kBack, 14, z}, {side * 18, 15.3f, z}}, 0.28f, 0.16f, 4);
  }
}

void floodlight(Site& site, vec3 foot) {
  site.matt(0xC8D0DC).lathe({{0.4f, 0}, {0.2f, 22}}, 5, foot);
  site.matt(0x485468).box(foot + kUp * 23.f, {4.6f, 2.8f, 0.4f});
  for (const float x : {-1.5f, 0.f, 1.5f}) {
    for (const float y : {22.4f, 23.6f}) site.shining(rgb(0xFFFCE8)).box(foot + vec3(x, y, 0), {1.1f, 0.85f, 0.6f});
  }
}

void flags(Site& site, float side) {
  for (float z = 4; z < kTileLength; z += 8) {
    const vec3 top(side * 10.5f, 6.5f, z);
    strut(site.matt(0xE8ECF0), {top.x, 0, z}, top, 0.1f);
    site.shining(site.dice.color({0xE02828, 0xFFC629, 0x22D8FF, 0xFFFFFF}))
        .box(top + vec3(side * 0.5f, -1.6f, 0), {0.9f, 3.2f, 0.03f});
  }
}

void trees(Site& site, int count, float nearest) {
  for (int i = 0; i < count; ++i) {
    // Both bounds carry the same sign, so a tree stays on its own side and off the road.
    const vec3 foot = site.somewhere(kSides[i % 2] * nearest, kSides[i % 2] * 90);
    broadleaf(site, foot, 10, blend(0x389040, 0x88C040, site.dice()), Seen::Far);
  }
}

void buildArena(Site& site) {
  for (const float side : kSides) {
    grandstand(site, side);
    if (site.tile % 2) floodlight(site, {side * 11.5f, 0, 0});
  }
}

void buildPaddock(Site& site) {
  grandstand(site, -1);
  flags(site, 1);
  block(site, Strip::Ribbon, {{16, 0, 1}, {30, 6.4f, 47}}, Color(1));
  // Stands on the roof of the block above, hence the shared height of 6.4. The board after it is
  // 4.5 tall, so its picture starts at 6.75 and clears that roof too.
  if (site.tile % 3 == 1) block(site, Strip::Glass, {{17, 6.4f, 16}, {27, 22, 28}}, Color(1));
  board(site, {21, 9, 3}, 9, advert(site.dice.below(kAdverts)));
}

void buildBackStraight(Site& site) {
  trees(site, 18, 18);
  site.denser([&] { trees(site, 12, 16); });
  flags(site, kSides[site.tile % 2]);
  if (site.tile % 2) billboard(site, site.on(site.tile % 4 == 1 ? 17 : -17, 20));
  if (site.tile % 6 == 3) overpass(site, 24);
}

Climate raceDay() {
  // A copy, so the changes below leave the coast's own climate alone.
  Climate climate = coastRoute().climate;
  climate.seaside = false;
  climate.farGround = rgb(0xA0CCB0);
  climate.asphalt = rgb(0x505564);
  return climate;
}

}  // namespace

const Route& raceTrackRoute() {
  static const Route route{"race track",
                           raceDay(),
                           {{8, &kTrackside, parkland, buildArena},
                            {5, &kTrackside, parkland, buildPaddock},
                            {9, &kTrackside, parkland, buildBackStraight},
                            {4, &kTrackside, parkland, buildArena}}};
  return route;
}

}  // namespace cc::scenery
