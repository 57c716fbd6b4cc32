/*
 * Builds the houses, street fronts and towers beside the road from boxes whose walls are cut out
 * of the atlas. walls() wraps a box, block() adds a roof slab, and roof() puts a pitched one on
 * houses. Buildings along the street are placed directly in tile coordinates, while the rural ones
 * work in a frame turned by faceRoad() and must leave it with site.at() before they return.
 * Choices come from site.dice in the order of the calls, so an added roll alters what follows.
 */
#include "content/models/scenery/buildings.h"

#include "content/models/scenery/furniture.h"

namespace cc::scenery {
namespace {

constexpr float kStorey = 3.1f;
constexpr float kShopHeight = 4.6f;
constexpr float kFooting = 3;  // houses reach this far into a slope

Color wallTint(Dice& dice) { return dice.color({0xFFD2B8, 0xFFFFFF, 0xB8ECE0, 0xFFE8A8, 0xFFC0C4, 0xD0E0FF}); }
Color neon(Dice& dice) { return dice.color({0xFF3CB4, 0x28E0FF, 0x28E0FF, 0xB060FF, 0xFFB030}); }

// A box given by its distances from the road on the side of `frontX`.
Bounds lot(float frontX, float depth, vec2 heights, vec2 along) {
  const float backX = frontX + std::copysign(depth, frontX);
  return {{std::min(frontX, backX), heights.x, along.x}, {std::max(frontX, backX), heights.y, along.y}};
}

// Stands a box on top of another, drawn in by the inset on all four sides. A negative inset makes
// it overhang, as in chalet().
Bounds storeyOn(Bounds below, float inset, float height) {
  return {{below.min.x + inset, below.max.y, below.min.z + inset}, below.max + vec3(-inset, height, -inset)};
}

// The direction from left to right decides which way the wall faces, by the cross product below:
// swapped ends would turn it inwards.
void wall(Site& site, Strip strip, vec3 left, vec3 right, float height, Color tint) {
  const StripLayout layout = layoutOf(strip);
  const bool shops = strip == Strip::Shops || strip == Strip::MoreShops;
  // Bays and floors are rounded to whole numbers, at least one, and then stretched to fit, so no
  // window is cut: a wall 10 m wide and 9 m high gets 4 bays and 3 floors.
  const float bays = std::max(1.f, std::round(glm::distance(left, right) / (shops ? 5.6f : 2.7f)));
  const int floors = std::max(1, int(std::round(height / (shops ? kShopHeight : kStorey))));
  const vec3 outward = glm::cross(kUp, right - left), storey = kUp * height / float(floors);
  if (site.climate.night) {
    // Walls that run along z are a little brighter than the others at night. The exact comparison
    // works because walls() copies the same x into both corners.
    site.textured.paint(shade(Color(1), left.x == right.x ? 1.15f : 0.95f), {0, 0, 0.15f, 1});
  } else {
    site.textured.paint(shade(tint, 1.06f), vec4(0));
  }
  // A strip has few floors, so a tall wall is stacked from several quads: 10 floors of Windows
  // make 4, 4 and 2. Each starts at a random bay, so the pattern does not repeat up the wall.
  for (int floor = 0; floor < floors; floor += layout.floors) {
    const int count = std::min(layout.floors, floors - floor);
    const float firstBay = float(site.dice.below(layout.bays));
    const Rect uv{{firstBay / float(layout.bays), layout.top},
                  {(firstBay + bays) / float(layout.bays),
                   glm::mix(layout.top, layout.bottom, float(count) / float(layout.floors))}};
    const vec3 low = storey * float(floor), high = storey * float(floor + count);
    site.textured.texturedQuad(left + high, right + high, right + low, left + low, outward, uv);
  }
}

void flats(Site& site, float frontX, vec2 along, float height) {
  Dice& dice = site.dice;
  const float side = std::copysign(1.f, frontX), depth = dice(13, 18), middle = (along.x + along.y) / 2;
  const Strip strip = dice.pick({Strip::Windows, Strip::Windows, Strip::Balconies, Strip::Ribbon});
  const Color tint = wallTint(dice);
  // The flats stand back 0.8 m from the shop front and half a metre at either end. The shops are 1
  // m deeper, so they also show 0.2 m behind.
  const Bounds body = lot(frontX + side * 0.8f, depth, {kShopHeight, kShopHeight + height}, along + vec2(0.5f, -0.5f));
  block(site, dice.pick({Strip::Shops, Strip::MoreShops}), lot(frontX, depth + 1, {0, kShopHeight}, along),
        glm::mix(tint, Color(1), 0.7f));
  block(site, strip, body, tint);
  if (dice.chance(0.6f)) block(site, strip, storeyOn(body, 2.5f, kStorey), tint);
  // Starts one storey above the shops and stops short of the roof. The slabs reach 0.1 m past the
  // front of the wall, so their backs sink into it.
  for (float y = kStorey; strip == Strip::Balconies && y < height - 1; y += kStorey) {
    site.matt(0xFFFFFF).box({frontX + side * 0.4f, kShopHeight + y + 0.3f, middle},
                            {1, 0.7f, (along.y - along.x) * 0.7f});
  }
  if (dice.chance(0.25f))
    board(site, {frontX + side * 4.5f, body.max.y + 2.6f, along.x + 1.2f}, 8, advert(dice.below(kAdverts)));
  if (site.climate.night && height > 8 && dice.chance(0.6f)) {
    const vec3 sign(frontX - side * 1.4f, dice(7.5f, 10), along.x + 2);
    const Color light = neon(dice);
    site.shining(light).box(sign + kForward * 0.15f, {4.4f, 2.4f, 0.1f});
    // Covers the middle of the larger shining box, which leaves 0.2 m of light as a rim.
    site.matt(0x485068).box(sign + kForward * 0.2f, {4, 2, 0.2f});
    board(site, sign, 4, advert(dice.below(kAdverts)));
    site.glow(sign + kForward * 1.2f, {5, 3.8f}, shade(light, 0.9f));
  }
}

// Builds in a frame whose -x side faces the road.
void faceRoad(Site& site, vec3 foot, float turn) { site.at(foot, (foot.x > 0 ? 0 : 180) + turn); }

Bounds houseBody(Site& site, Strip strip, vec3 size, Color tint) {
  const Bounds body{{-size.x / 2, 0.5f, -size.z / 2}, {size.x / 2, 0.5f + size.y, size.z / 2}};
  // The base runs from 2.5 m below the foot to the floor at 0.5 m, so a house on a slope shows no
  // gap underneath.
  site.matt(0x9C9488).box({0, 0.5f - kFooting / 2, 0}, {size.x + 0.1f, kFooting, size.z + 0.1f});
  walls(site, strip, body, tint);
  return body;
}

}  // namespace

void walls(Site& site, Strip strip, Bounds box, Color tint) {
  const float y = box.min.y;
  // In this order cross(kUp, right - left) points out of the box on each side: the first wall runs
  // along +x at the lowest z and faces -z.
  const std::array<vec3, 4> corners{
      box.min, {box.max.x, y, box.min.z}, {box.max.x, y, box.max.z}, {box.min.x, y, box.max.z}};
  for (size_t i = 0; i < corners.size(); ++i) wall(site, strip, corners[i], corners[(i + 1) % 4], box.size().y, tint);
}

void block(Site& site, Strip strip, Bounds box, Color tint) {
  walls(site, strip, box, strip == Strip::Glass ? Color(1) : tint);
  const vec3 top(box.center().x, box.max.y, box.center().z), size = box.size();
  // The slab starts 0.05 m below the wall tops, so there is no slit, and overhangs by 0.3 m. The
  // neon band below ends where it begins and sticks out slightly further.
  site.matt(strip == Strip::Glass ? 0xC8DCEC : 0xFAF6EE).box(top + kUp * 0.2f, {size.x + 0.6f, 0.5f, size.z + 0.6f});
  if (site.climate.night && site.dice.chance(0.4f)) {
    site.shining(neon(site.dice)).box(top - kUp * 0.2f, {size.x + 0.7f, 0.3f, size.z + 0.7f});
  }
}

void streetFront(Site& site, float frontX, float lowest, float highest) {
  const int lots = site.dice.pick({2, 3, 3});
  float from = 0;
  for (int i = 1; i <= lots; ++i) {
    // The inner borders between lots shift by up to 3 m, but the last one stays on the tile's end,
    // so a lot never crosses into the next tile.
    const float to = kTileLength * float(i) / float(lots) + (i < lots ? site.dice(-3, 3) : 0);
    // Rounded to whole storeys, so the windows keep their height: 11 m becomes 4 storeys, 12.4 m.
    const float height = kStorey * std::round(site.dice(lowest, highest) / kStorey);
    const float setBack = std::copysign(site.dice(0, 2.5f), frontX);
    flats(site, frontX + setBack, {from, to - site.dice(1, 3.5f)}, height);
    // The next lot starts from the border and not from the shortened front, which leaves a gap of
    // 1 to 3.5 m between buildings.
    from = to;
  }
}

void towers(Site& site, float frontX, float lowest, float highest) {
  Dice& dice = site.dice;
  // A tower is at most 20 m long, so the limit keeps it within the tile.
  for (float z = dice(0, 4); z < kTileLength - 20; z += kTileLength / 2) {
    if (dice.chance(0.2f)) continue;
    const Strip strip = dice.pick({Strip::Glass, Strip::Glass, Strip::Ribbon, Strip::Windows});
    const Color tint = wallTint(dice);
    const float x = frontX + std::copysign(dice(0, 14), frontX), height = dice(lowest, highest), width = dice(14, 20);
    Bounds body = lot(x, width, {-kFooting, height}, {z, z + dice(14, 20)});
    block(site, strip, body, tint);
    // Up to two narrower blocks on top. Each loses 4.4 m of width, so even the slimmest tower, 14
    // m, still has 5.2 m left.
    for (int step = dice.below(3); step > 0; --step) {
      body = storeyOn(body, 2.2f, dice(5, 12));
      block(site, strip, body, tint);
    }
    if (!dice.chance(0.5f)) continue;
    const vec3 top(body.center().x, body.max.y, body.center().z);
    site.matt(0xE0E4EA).lathe({{0.5f, 0}, {0.12f, 11}}, 4, top);
    if (site.climate.night) site.glow(top + kUp * 11.f, vec2(2.2f), rgb(0xFF3030));
  }
}

// The ridge runs along z. The eaves continue the slope beyond the walls, so they hang lower than
// the wall tops: with half = 4 and rise = 3 they drop 0.7 * 3 / 4 = 0.525 m.
void roof(Site& site, Bounds box, float rise, Color roofing, Color gable) {
  constexpr float kEaves = 0.7f, kThickness = 0.38f;
  const float half = box.size().x / 2, x = box.center().x, y = box.max.y, low = y - kEaves * rise / half;
  const float left = x - half - kEaves, right = x + half + kEaves;
  site.matt(gable).extrude({{x - half, y}, {x + half, y}, {x, y + rise}}, box.min.z, box.max.z);
  site.matt(roofing).extrude({{left, low},
                              {x, y + rise},
                              {right, low},
                              {right, low + kThickness},
                              {x, y + rise + kThickness},
                              {left, low + kThickness}},
                             box.min.z - kEaves, box.max.z + kEaves);
}

void cottage(Site& site, vec3 foot) {
  Dice& dice = site.dice;
  faceRoad(site, foot, dice.pick({0.f, 0.f, 90.f}));
  const Color tint = dice.color({0xFFFFFF, 0xFFE8B8, 0xFFD0B8, 0xE0ECFF, 0xF8F0D8});
  const vec3 size{dice(6.5f, 8), dice.pick({3.f, 5.8f, 5.8f}), dice(8, 11)};
  const Bounds body = houseBody(site, Strip::Cottage, size, tint);
  roof(site, body, dice(2.4f, 3.4f), dice.color({0xC85030, 0xB04028, 0x586478, 0xD87840}), shade(tint, 0.97f));
  // The chimney spans 1.4 to 3.8 m above the wall tops. At x = 1.2 the lowest roof is about 1.5 m
  // up and the highest ridge about 3.78 m, so its foot stays hidden and its top shows for any
  // rolled size.
  site.matt(0xA86048).box({1.2f, body.max.y + 2.6f, 2}, {0.8f, 2.4f, 0.8f});
  site.matt(dice.color({0x2C7C5C, 0xA83030, 0x3868A8})).box({body.min.x, 1.3f, 0}, {0.24f, 2.4f, 1.7f});
  site.at();
}

void chalet(Site& site, vec3 foot) {
  Dice& dice = site.dice;
  faceRoad(site, foot, dice.pick({0.f, 90.f, 90.f}));
  const vec3 size{dice(8, 10), 2.8f, dice(8, 10)};
  const Bounds upper = storeyOn(houseBody(site, Strip::Cottage, size, Color(1)), -0.3f, dice.pick({2.9f, 2.9f, 5.8f}));
  walls(site, Strip::Timber, upper, shade(Color(1), dice(0.9f, 1.15f)));
  roof(site, upper, dice(2.4f, 3.8f), rgb(0xFFFFFF), rgb(0x98592F));
  // The balcony stands out 0.2 m at the sides of the upper storey but 0.9 m at the gable ends.
  site.matt(0x6C4024).box({0, upper.min.y + 0.2f, 0}, {size.x + 1, 0.8f, size.z + 2.4f});
  site.matt(0x888490).box({1.6f, upper.max.y + 2.6f, 1}, {0.9f, 2.6f, 0.9f});
  site.at();
}

void church(Site& site, vec3 foot, Color roofing) {
  faceRoad(site, foot, 0);
  roof(site, houseBody(site, Strip::Cottage, {8, 4.4f, 15}, Color(1)), 4.2f, roofing, rgb(0xFAF4E8));
  // The nave ends at z = -7.5 and the tower begins at -6.8, so the two overlap and leave no seam.
  const vec3 tower(0, 0, -9);
  site.matt(0xFAF4E8).box(tower + kUp * 6.f, {4.4f, 18, 4.4f});
  site.matt(0x384458).box(tower + kUp * 13.f, {4.5f, 2, 1.2f}).box(tower + kUp * 13.f, {1.2f, 2, 4.5f});
  site.matt(0xFFC629)
      .sphere(tower + kUp * 9.6f, {1.1f, 1.1f, 2.7f}, 8)
      .sphere(tower + kUp * 9.6f, {2.7f, 1.1f, 1.1f}, 8);
  site.matt(0x3C8C7C).lathe({{0, 15}, {3.4f, 15}, {3.4f, 15}, {1.5f, 17.5f}, {0, 26}}, 8, tower);
  site.at();
}

void barn(Site& site, vec3 foot) {
  // faceRoad() adds 180 on the left, so 160 comes to 340, or -20: barns on the two sides of the
  // road are turned as mirror images.
  faceRoad(site, foot, foot.x > 0 ? 20 : 160);
  const Bounds body{{-5, -kFooting, -7}, {5, 5, 7}};
  site.matt(0xC03428).box(body.center(), body.size());
  // Each batten goes right through the barn and shows 0.05 m on both sides.
  for (float z = -6; z < 7; z += 1.5f) site.matt(0xA02820).box({0, 2.5f, z}, {10.1f, 5, 0.14f});
  for (const float z : {-6.9f, 6.9f})
    site.matt(0xFFFFFF).box({-4.9f, 2.5f, z}, {0.4f, 5, 0.4f}).box({4.9f, 2.5f, z}, {0.4f, 5, 0.4f});
  for (const float z : {-3.f, 3.f}) site.matt(0xFFFFFF).box({0, 2.8f, z}, {10.2f, 1.2f, 1.2f});
  roof(site, body, 3.6f, rgb(0x687488), rgb(0xC03428));
  site.matt(0xFFFFFF).box({0, 4, -7}, {4.6f, 0.3f, 0.3f}).box({0, 6.2f, -7}, {1.3f, 1.3f, 0.2f});
  for (const float side : kSides) {
    strut(site.solid, {side * 2.1f, 0, -7.1f}, {-side * 2.1f, 4, -7.1f}, 0.28f);
    strut(site.solid, {side * 2.1f, 0, -7.1f}, {side * 2.1f, 4, -7.1f}, 0.28f);
  }
  // With a radius of 2.3 m around x = 8.2 the silo comes as near as 5.9, just clear of the eaves
  // at 5.7.
  site.matt(0xD0D8E0).lathe({{2.3f, -kFooting}, {2.3f, 11}, {1.7f, 12.5f}, {0, 13.3f}}, 10, {8.2f, 0, 2});
  site.at();
}

}  // namespace cc::scenery
