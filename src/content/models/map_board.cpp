/*
 * Builds the menu's map: a board with roads, six islands and five mode pads in one cached mesh,
 * plus empty marker objects above the places. Everything is laid out flat, with plan positions
 * turned into 3D by one helper, and a single rotated parent stands the mesh and the markers up
 * together. Mesh and markers read the same position tables, so moving an entry moves both.
 */
#include "content/models/map_board.h"

#include "content/models/mesh_builder.h"
#include "platform/base/content_cache.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/noise.h"

namespace cc {
namespace {

// Built lying down, x east and z north, then stood up so that north is up on the screen.
constexpr float kIslandHeight = 40;
const vec2 kIsland{440, 340};
// The index is the environment's number: boardMesh pairs each entry with a landscape, and the
// markers use the same order.
const std::array<vec2, kMapEnvironments> kIslands{
    {{-700, -300}, {0, -300}, {700, -300}, {-700, 300}, {0, 300}, {700, 300}}};
const std::array<vec2, kMapModes> kPads{{{-1400, 1250}, {-700, 1250}, {0, 1250}, {700, 1250}, {1400, 1250}}};
constexpr float kPadRadius = 150;
constexpr float kBeaconHeight = 170;
// The beacons lean north by this much, so that under the map camera, which looks up the standing board by 25 degrees,
// they stand upright on the screen instead of pointing at the viewer.
constexpr float kBeaconLean = 65;
// The board reaches well past the places on it, so that no edge shows at the widest window and the farthest pan.
const vec2 kBoardSize{16000, 11000};
constexpr float kBoardMiddle = 1000, kGridStep = 200;

const Color kBoard = rgb(0x0E1830), kGridLine = rgb(0x1E5A8C), kRoad = rgb(0x3A4150), kLine = rgb(0xE8ECF2);

vec3 ground(vec2 at, float height = kIslandHeight) { return {at.x, height, at.y}; }

// Must match the turn given to the beacons in addPads: 65 degrees about x carries the y axis to
// (0, cos 65, sin 65).
vec3 beaconDirection() {
  const float lean = glm::radians(kBeaconLean);
  return {0, std::cos(lean), std::sin(lean)};
}

// 0.6 of the island height is 24, the top of a pad's lower drum. The coloured disc reaches up to
// 30 and hides the slanted foot of the beacon.
vec3 beaconBase(int pad) { return ground(kPads[pad], kIslandHeight * 0.6f); }

void addRoads(MeshBuilder& b) {
  b.paint(kRoad);
  // Road tops lie at 16, well below the island tops at 40, so the roads run into the islands'
  // sides and vanish there.
  for (const float z : {-300.f, 300.f}) b.box({0, 12, z}, {1700, 8, 46});
  for (const float x : {-700.f, 0.f, 700.f}) b.box({x, 12, 0}, {46, 8, 640});
  b.box({0, 12, 800}, {46, 8, 900});
  b.box({0, 12, 1250}, {2900, 8, 46});
  b.paint(kLine);
  for (float x = -840; x <= 840; x += 80) {
    // The dashes span 16 to 18 in height, resting on the road surface.
    for (const float z : {-300.f, 300.f}) b.box({x, 17, z}, {36, 2, 5});
  }
}

void addBoard(MeshBuilder& b) {
  const vec2 half = kBoardSize / 2.f;
  b.paint(kBoard).box({0, -10, kBoardMiddle}, {kBoardSize.x, 20, kBoardSize.y});
  b.paint(kGridLine);
  // Starts one step inside the edge and stops short of the other. The lines rise 2 above the
  // board's top at 0, so they are not lost in its surface.
  for (float x = -half.x + kGridStep; x < half.x; x += kGridStep) b.box({x, 1, kBoardMiddle}, {4, 2, kBoardSize.y});
  for (float z = kBoardMiddle - half.y + kGridStep; z < kBoardMiddle + half.y; z += kGridStep)
    b.box({0, 1, z}, {kBoardSize.x, 2, 4});
}

void addTree(MeshBuilder& b, vec2 at, Color leaves, float size) {
  b.paint(rgb(0x6B4A2E)).cylinder(ground(at), size * 0.12f, size * 0.5f, 6);
  // The crown reaches down to 0.3 of the size while the trunk goes up to 0.5, so the two overlap
  // without a gap.
  b.paint(leaves).sphere(ground(at, kIslandHeight + size * 0.75f), vec3(size * 0.45f), 8);
}

void addPine(MeshBuilder& b, vec2 at, float size) {
  b.paint(rgb(0x2E5A44)).lathe({{size * 0.4f, 0}, {0, size * 1.3f}}, 7, ground(at));
  // The snow cap is wider than the green cone at its height, 0.2 against about 0.14 of the size,
  // and ends slightly higher, so it covers the tip.
  b.paint(rgb(0xF2F6FA)).lathe({{size * 0.2f, size * 0.85f}, {0, size * 1.32f}}, 7, ground(at));
}

// Each island is drawn from dice of its own, so it looks the same every time.
float dice(int island, int n) { return hashNoise(island, n); }

void addCoast(MeshBuilder& b, vec2 c) {
  b.paint(rgb(0xE6CF94)).roundedBox(ground(c, kIslandHeight / 2), {kIsland.x, kIslandHeight, kIsland.y}, 24);
  // The water rises 3 above the sand and stops 10 short of the island's north edge.
  b.paint(rgb(0x2C8ED8)).box(ground(c + vec2(0, 100), kIslandHeight + 1), {kIsland.x - 30, 4, 120});
  for (int n = 0; n < 5; ++n) addTree(b, c + vec2(-170 + 85 * n, -90 + 40 * dice(0, n)), rgb(0x3CA05A), 60);
}

void addCountryside(MeshBuilder& b, vec2 c) {
  b.paint(rgb(0x58A048)).roundedBox(ground(c, kIslandHeight / 2), {kIsland.x, kIslandHeight, kIsland.y}, 24);
  for (int n = 0; n < 9; ++n) {
    // The offsets 20 and 40 keep the rolls for x, y and size apart. With nine trees they use 0 to
    // 8, 20 to 28 and 40 to 48; more than 20 trees would begin to share rolls.
    const vec2 at = c + vec2(-180 + 360 * dice(1, n), -130 + 260 * dice(1, n + 20));
    addTree(b, at, rgb(0x2F7A3A), 40 + 30 * dice(1, n + 40));
  }
  b.paint(rgb(0xC04A3A)).box(ground(c + vec2(60, 40), kIslandHeight + 30), {90, 60, 70});
}

void addNightCity(MeshBuilder& b, vec2 c) {
  b.paint(rgb(0x2A2440)).roundedBox(ground(c, kIslandHeight / 2), {kIsland.x, kIslandHeight, kIsland.y}, 24);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      const int n = row * 4 + column;
      const float height = 60 + 220 * dice(2, n);
      // With four columns, every third block falls on a different column in each row: 0 and 3,
      // then 6, then 9, so the purple ones run diagonally.
      b.paint(n % 3 == 0 ? rgb(0x6A4CC8) : rgb(0x3C4C78));
      // Raising the centre by half the height stands each block on the island, however tall it is.
      b.box(ground(c + vec2(-150 + 100 * column, -100 + 100 * row), kIslandHeight + height / 2), {62, height, 62});
    }
  }
}

void addSnow(MeshBuilder& b, vec2 c) {
  b.paint(rgb(0xE8F0F8)).roundedBox(ground(c, kIslandHeight / 2), {kIsland.x, kIslandHeight, kIsland.y}, 24);
  b.paint(rgb(0xC8D6E8)).lathe({{150, 0}, {0, 200}}, 9, ground(c + vec2(80, 60)));
  for (int n = 0; n < 7; ++n) addPine(b, c + vec2(-180 + 50 * n, -110 + 60 * dice(3, n)), 50);
}

void addRaceTrack(MeshBuilder& b, vec2 c) {
  b.paint(rgb(0x4A8A48)).roundedBox(ground(c, kIslandHeight / 2), {kIsland.x, kIslandHeight, kIsland.y}, 24);
  b.paint(kRoad).roundedBox(ground(c, kIslandHeight + 2), {360, 4, 240}, 110, 4);
  b.paint(rgb(0x4A8A48)).roundedBox(ground(c, kIslandHeight + 3), {260, 4, 140}, 60, 4);
  b.paint(rgb(0xE03A3A)).box(ground(c + vec2(0, -110), kIslandHeight + 25), {140, 50, 16});
}

void addDragStrip(MeshBuilder& b, vec2 c) {
  b.paint(rgb(0xB89868)).roundedBox(ground(c, kIslandHeight / 2), {kIsland.x, kIslandHeight, kIsland.y}, 24);
  b.paint(kRoad).box(ground(c, kIslandHeight + 2), {400, 4, 110});
  b.paint(kLine).box(ground(c + vec2(0, 0), kIslandHeight + 5), {380, 2, 6});
  b.paint(rgb(0xFFC629)).box(ground(c + vec2(170, 0), kIslandHeight + 40), {14, 80, 130});
}

void addPads(MeshBuilder& b) {
  const std::array<Color, kMapModes> colours{rgb(0x2A7BFF), rgb(0xFF7A1A), rgb(0xFFC629), rgb(0x9A5CFF), rgb(0x5CE87A)};
  for (int pad = 0; pad < kMapModes; ++pad) {
    b.paint(rgb(0x1C2A4E)).cylinder(ground(kPads[pad], 0), kPadRadius, kIslandHeight * 0.6f, 6);
    b.paint(colours[pad]).cylinder(ground(kPads[pad], kIslandHeight * 0.6f), kPadRadius * 0.8f, 6, 6);
    // A beacon, so that each mode stands out from the board.
    b.at(beaconBase(pad), {kBeaconLean, 0, 0});
    // Drawn upright from the origin; the placement above moves and leans the pole and its ball as
    // one.
    b.paint(rgb(0xD5E0F5)).cylinder(vec3(0), 14, kBeaconHeight, 8);
    b.paint(colours[pad]).sphere({0, kBeaconHeight, 0}, vec3(34), 10);
    // Without this reset the next pad's drum and disc would be leaned and moved as well.
    b.at();
  }
}

Mesh boardMesh() {
  MeshBuilder b;
  addBoard(b);
  addRoads(b);
  addPads(b);
  addCoast(b, kIslands[0]);
  addCountryside(b, kIslands[1]);
  addNightCity(b, kIslands[2]);
  addSnow(b, kIslands[3]);
  addRaceTrack(b, kIslands[4]);
  addDragStrip(b, kIslands[5]);
  return b.take();
}

MeshPtr board() { return cached("menu map", boardMesh); }

}  // namespace

LoadJobs mapBoardJobs() { return {board}; }

MapBoard buildMapBoard(vec3 centre) {
  MapBoard map{newObject("Map")};
  const Ref<Object> stood = map.root->addChild("Board");
  // Turning -90 degrees about x sends a flat (x, height, z) to (x, z, -height): north becomes up,
  // and height comes toward the viewer. The last island's marker, at (700, 100, 300), ends up at
  // (700, 300, -100) from the centre.
  stood->setLocalEulerAngles({-90, 0, 0});
  addMesh(stood, "Board", board(), cached("menu map", [] { return Material{.shader = "lit"}; }));
  map.root->setPosition(centre);
  for (int island = 0; island < kMapEnvironments; ++island) {
    // Children of the turned object, so they take the same flat coordinates as the mesh.
    map.environments[island] = stood->addChild("Island", ground(kIslands[island], kIslandHeight + 60));
  }
  for (int pad = 0; pad < kMapModes; ++pad)
    map.modes[pad] = stood->addChild("Pad", beaconBase(pad) + beaconDirection() * (kBeaconHeight + 75));

  const Ref<Atmosphere> air = map.root->add<Atmosphere>();
  air->sunDirection = glm::normalize(vec3(-0.35f, 0.45f, -0.8f));
  air->sunLight = {0.95f, 0.9f, 0.82f};
  air->skyLight = {0.35f, 0.42f, 0.6f};
  air->groundLight = {0.12f, 0.14f, 0.22f};
  return map;
}

}  // namespace cc
