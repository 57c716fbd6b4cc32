/*
 * Builds the pit lane as a tree of set pieces under one root. Each piece is drawn by a function
 * that fills a Site, and buildPitLaneModel places the pieces and keeps handles to those that act
 * on their own: gates, halos, confetti spots and the camera head. The lane closure and the bay are
 * drawn in the root's own coordinates, while the gates, halos, tripod and camera head are drawn
 * about their own origins and then moved. Shared constants keep separate pieces lined up.
 */
#include "content/models/pit_lane_model.h"

#include "content/models/scenery/furniture.h"
#include "content/models/scenery/set_piece.h"
#include "platform/render/lighting.h"

namespace cc {
namespace {

using namespace scenery;

constexpr float kBayX = PitLaneModel::kBayX;
constexpr float kEntranceZ = PitLaneModel::kEntranceZ;
// Much of the layout hangs on this: the bay covers 9 m either side of it, the exit gate stands 2 m
// past the bay and the floor ends 15 m beyond that.
constexpr float kBoxZ = kEntranceZ + 37;
constexpr float kLeftEdge = -7.1f;
constexpr float kPitWallX = -0.4f;
constexpr float kRoofHeight = 4.8f;
constexpr float kEntranceGateZ = kEntranceZ + 13;
constexpr float kExitGateZ = kBoxZ + 11;
constexpr float kPitEndZ = kBoxZ + 26;
constexpr float kGateHeight = 1;
constexpr uint32_t kNavy = 0x385090;
constexpr uint32_t kCyan = 0x22D8FF;
constexpr uint32_t kOrange = 0xFF7A1A;
// laneClosure puts up the boards and buildPitLaneModel hangs the halos from the same positions, so
// the two move together.
constexpr std::array<vec3, 2> kArrowBoards{{{-7.4f, 3.2f, PitLaneModel::kClosureStart}, {-7.4f, 3.2f, -50}}};

void cone(Site& site, vec3 foot) {
  site.matt(kOrange)
      .lathe({{0.3f, 0}, {0.2f, 0.06f}, {0.14f, 0.34f}}, 6, foot)
      .lathe({{0.1f, 0.52f}, {0.03f, 0.8f}}, 6, foot);
  site.matt(0xFFFFFF).lathe({{0.14f, 0.34f}, {0.1f, 0.52f}}, 6, foot);
}

void laneClosure(Site& site) {
  for (float z = PitLaneModel::kClosureStart; z < kEntranceZ; z += 5) {
    // With ramp rising from 0 to 1, the line goes from x = -6.7 to -3.5 over the first 45 m, then
    // shifts by up to 3.1 between z = 0 and the entrance, heading for -0.4, where the pit wall
    // stands.
    cone(site,
         {glm::mix(-6.7f, -3.5f, ramp(0, 45, z - PitLaneModel::kClosureStart)) + 3.1f * ramp(0, kEntranceZ, z), 0, z});
  }
  for (const vec3 board : kArrowBoards) {
    strut(site.matt(0x687488), {board.x, 0, board.z + 0.2f}, board + kForward * 0.2f, 0.2f);
    plate(site, Plate::Arrow, board, 2.2f);
  }
  raceArch(site, 0, Banner::PitStop, rgb(kCyan));
  chequeredLine(site, 0, 2);
}

void tyreStack(Site& site, vec3 foot, int count) {
  for (int i = 0; i < count; ++i) {
    site.matt(i == 1 ? 0xE03030 : 0x282C34);
    site.solid.lathe({{0.3f, 0}, {0.37f, 0.06f}, {0.37f, 0.2f}, {0.3f, 0.26f}, {0.18f, 0.22f}}, 10,
                     foot + kUp * 0.26f * float(i));
  }
}

void toolChest(Site& site, vec3 foot) {
  site.matt(0xE02828).box(foot + kUp * 0.55f, {0.5f, 1, 1.4f});
  site.matt(0x202430).box(foot + kUp * 1.08f, {0.56f, 0.06f, 1.46f});
  // The strips are wider than the chest and show on both of its long sides, so a chest can stand
  // by either wall without turning.
  for (const float y : {0.35f, 0.6f, 0.85f}) site.matt(0xE8ECF0).box(foot + kUp * y, {0.54f, 0.035f, 1.1f});
}

void floorAndWall(Site& site) {
  // The side floors stop 1.7 m from the bay's middle, the cyan lines fill 1.7 to 1.56 and the
  // slabs lie inside 1.56, so the coats meet without overlapping.
  roadPaint(site, {kLeftEdge, kEntranceZ - 8}, {kBayX - 1.7f, kPitEndZ}, rgb(kNavy));
  roadPaint(site, {kBayX + 1.7f, kEntranceZ - 8}, {kPitWallX, kPitEndZ}, rgb(kNavy));
  for (const float edge : {kBayX - 1.7f, kBayX + 1.56f})
    roadPaint(site, {edge, kEntranceZ - 8}, {edge + 0.14f, kPitEndZ}, rgb(kCyan));
  // Slabs with the lines of the box between them.
  const std::array<float, 6> joints{kEntranceZ - 8, kBoxZ - 3.2f, kBoxZ - 3, kBoxZ + 3, kBoxZ + 3.2f, kPitEndZ};
  for (size_t i = 0; i + 1 < joints.size(); ++i) {
    // The odd strips are the 0.2 m lines of the box, the even ones the slabs.
    roadPaint(site, {kBayX - 1.56f, joints[i]}, {kBayX + 1.56f, joints[i + 1]}, rgb(i % 2 ? 0xFFC629 : 0x687490));
  }
  for (int i = 0; kEntranceZ + 3 * float(i) < kPitEndZ; ++i) {
    site.matt(i % 2 ? 0xF4F4F4 : kOrange).box({kPitWallX, 0.35f, kEntranceZ + 3 * float(i)}, {0.35f, 0.7f, 2.9f});
  }
  // Each post starts 0.08 m behind its gate's line, clear of the boom, which reaches 0.05 m that
  // way.
  for (const float z : {kEntranceGateZ, kExitGateZ})
    site.matt(0xFFC629).box({kLeftEdge + 0.3f, 0.6f, z + 0.28f}, {0.45f, 1.2f, 0.4f});
}

void bay(Site& site) {
  constexpr float kFrom = kBoxZ - 9, kTo = kBoxZ + 9, kMiddleX = (kLeftEdge + kPitWallX) / 2,
                  kWidth = kPitWallX - kLeftEdge;
  floorAndWall(site);
  site.matt(kNavy).box({kLeftEdge, kRoofHeight / 2, kBoxZ}, {0.16f, kRoofHeight, kTo - kFrom});
  // Each band is a little thicker and longer than what it covers, because side faces in the same
  // plane would flicker.
  site.matt(0xE8ECF4).box({kLeftEdge, 0.6f, kBoxZ}, {0.2f, 1.2f, kTo - kFrom + 0.04f});
  site.shining(rgb(kOrange)).box({kLeftEdge, 1.26f, kBoxZ}, {0.22f, 0.12f, kTo - kFrom + 0.06f});
  site.matt(kNavy).box({kMiddleX, kRoofHeight + 0.15f, kBoxZ}, {kWidth + 0.8f, 0.3f, kTo - kFrom});
  banner(site, Banner::Service, {kMiddleX, kRoofHeight + 0.2f, kFrom - 0.1f}, kWidth + 0.8f);
  for (float z = kFrom + 1.5f; z < kTo; z += 3) {
    site.shining(rgb(0xF0F8FF)).box({kMiddleX, kRoofHeight - 0.05f, z}, {kWidth - 2, 0.08f, 0.22f});
    strut(site.shining(rgb(kCyan)), {kLeftEdge + 0.12f, 1.5f, z - 0.4f}, {kLeftEdge + 0.12f, 4.2f, z + 0.4f}, 0.08f);
  }
  for (const float z : {kFrom + 0.3f, kTo - 0.3f})
    site.matt(0xD8DEE8).box({kPitWallX, kRoofHeight / 2, z}, {0.28f, kRoofHeight, 0.28f});
  for (const float z : {kBoxZ + 2, kBoxZ + 5}) toolChest(site, {kLeftEdge + 0.4f, 0, z});
  toolChest(site, {kPitWallX - 0.6f, 0, kBoxZ + 2});
  for (const float z : {kBoxZ + 4.4f, kBoxZ + 5.3f, kBoxZ + 7})
    tyreStack(site, {kPitWallX - 0.7f, 0, z}, 3 + site.dice.below(3));
}

void boom(Site& site) {
  constexpr float kStripe = 0.6f;
  // The first stripe is centred at 0.18, so the origin lies 0.12 m in from the left end and the
  // boom reaches 4.68 m the other way. Turning the piece swings it about that point.
  for (int i = 0; i < 8; ++i)
    site.matt(i % 2 ? 0xFFFFFF : 0xE02828).box({kStripe * (float(i) + 0.3f), 0, 0}, {kStripe, 0.2f, 0.1f});
}

// A television crew's camera past the box, on a tripod: its head is a piece of its own, so that it can turn. It stands
// beyond the parked car, where it films the car coming in and going out and never stands between the pit garage's
// view and the car.
constexpr vec3 kTripodFoot{-2.2f, 0, kBoxZ + 9.5f};
// The tripod's top plate ends at 1.53 m and the head's body starts at 1.46 m, so the two overlap
// and no gap opens as the head turns.
constexpr float kHeadHeight = 1.55f;

void tripod(Site& site) {
  constexpr float kSpread = 0.45f;
  for (int leg = 0; leg < 3; ++leg) {
    const float bearing = glm::radians(120.f * float(leg) + 30);
    strut(site.matt(0x30343C), {kSpread * std::sin(bearing), 0, kSpread * std::cos(bearing)},
          kUp * (kHeadHeight - 0.12f), 0.035f);
  }
  site.matt(0x1C2028).box(kUp * (kHeadHeight - 0.08f), {0.14f, 0.12f, 0.14f});
}

void cameraHead(Site& site) {
  site.matt(0x2A2E38).box({0, 0.06f, -0.05f}, {0.26f, 0.3f, 0.56f});
  site.matt(0x14161C).box({0, 0.08f, 0.3f}, {0.2f, 0.2f, 0.22f});
  site.matt(0x05060A).box({0, 0.08f, 0.415f}, {0.16f, 0.16f, 0.01f});
  site.matt(0xE8ECF0).box({0.17f, 0.14f, -0.12f}, {0.08f, 0.12f, 0.22f});
  site.shining(rgb(0xFF2030)).box({0, 0.235f, 0.12f}, {0.05f, 0.03f, 0.05f});
}

void redHalo(Site& site) { site.glow(vec3(0), vec2(1.3f), rgb(0xFF3020)); }
void blueHalo(Site& site) { site.glow(vec3(0), vec2(1.3f), rgb(0x3070FF)); }

}  // namespace

LoadJobs pitLaneJobs() { return {raceSigns}; }

PitLaneModel buildPitLaneModel(Ref<Object> parent) {
  PitLaneModel pit{newObject("Pit lane", parent)};
  addSetPiece(pit.root, "Lane closure", laneClosure);
  addSetPiece(pit.root, "Bay", bay);
  pit.startPoint = pit.root->addChild("StartPoint", {kBayX, 0, kEntranceZ});
  pit.entranceGate = addSetPiece(pit.root, "Gate", boom, {kLeftEdge + 0.3f, kGateHeight, kEntranceGateZ});
  pit.exitGate = addSetPiece(pit.root, "Gate", boom, {kLeftEdge + 0.3f, kGateHeight, kExitGateZ});
  // Halo i belongs to board i, so both halo arrays need room for as many entries as there are
  // boards.
  for (size_t i = 0; i < kArrowBoards.size(); ++i) {
    pit.redHalos[i] = addSetPiece(pit.root, "Red halo", redHalo, kArrowBoards[i] + vec3(-0.8f, 1.3f, 0));
    pit.blueHalos[i] = addSetPiece(pit.root, "Blue halo", blueHalo, kArrowBoards[i] + vec3(0.8f, 1.3f, 0));
  }
  for (const float side : kSides) {
    // Each spot stands 7 m to its side, level with the arch at z = 0, and is aimed up, inwards and
    // forwards.
    const Ref<Object> spot = pit.confettiSpots.emplace_back(pit.root->addChild("Confetti spot", {side * 7, 1.4f, 0}));
    spot->setLocalRotation(lookRotation({-side * 0.7f, 1, 0.9f}));
  }
  addSetPiece(pit.root, "Tripod", tripod, kTripodFoot);
  pit.cameraHead = addSetPiece(pit.root, "Camera head", cameraHead, kTripodFoot + kUp * kHeadHeight);
  const Ref<Light> worklight =
      pit.root->addChild("Worklight", {kBayX + 1, kRoofHeight - 0.3f, kBoxZ - 2})->add<Light>();
  worklight->intensity = 0.7f;
  return pit;
}

}  // namespace cc
