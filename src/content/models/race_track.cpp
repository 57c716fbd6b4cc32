/*
 * Puts up the markers along the racing straight. Each piece is built around its own z = 0 and
 * addMarkers() then shifts it along the road, so the builders work in local distances and the same
 * brake zone can be used twice.
 */
#include "content/models/race_track.h"

#include "content/models/race_gantries.h"
#include "content/models/scenery/furniture.h"
#include "content/models/scenery/set_piece.h"

namespace cc::raceTrack {
namespace {

using namespace scenery;

void startingGrid(Site& site) {
  chequeredLine(site, 0, 2);
  raceArch(site, 14, Banner::Start, rgb(0x22D8FF));
  // Rows fall at z = -1.5, -10.5, -19.5 and -28.5, which with four columns makes 16 slots, all
  // before the line.
  for (float z = -1.5f; z > -30; z -= 9) {
    for (const float x : {-5.f, -1.9f, 1.9f, 5.f}) {
      roadPaint(site, {x - 1.25f, z}, {x + 1.25f, z + 0.18f}, Color(1));
      for (const float edge : {x - 1.25f, x + 1.13f}) roadPaint(site, {edge, z - 1.6f}, {edge + 0.12f, z}, Color(1));
    }
  }
}

void brakeZone(Site& site) {
  // These distances are local: for the zone at 1000 the boards stand at 700, 800, 900 and 1000.
  for (const auto& [which, z] :
       {std::pair(Plate::To300, -300.f), {Plate::To200, -200}, {Plate::To100, -100}, {Plate::Brake, 0}}) {
    for (const float side : kSides) {
      strut(site.matt(0x687488), {side * 7.6f, 0, z + 0.2f}, {side * 7.6f, 3, z + 0.2f}, 0.2f);
      plate(site, which, {side * 7.6f, 3.4f, z}, 2.4f);
    }
  }
  for (float z = 0; z < kBrakeZoneLength; z += 6) roadPaint(site, {-6.4f, z}, {6.4f, z + 1.2f}, rgb(0xE04838));
}

void ramp(Site& site) {
  constexpr int kStripes = 8;
  const auto point = [](float x, float along) {
    return vec3(x, kRampHeight * along + kPaintHeight, kRampLength * along);
  };
  for (const float side : kSides) {
    const float edge = side * kHalfRoad;
    for (int i = 0; i < kStripes; ++i) {
      // Chevrons: each stripe's middle runs one stripe ahead of its ends.
      const float from = float(i) / kStripes, to = float(i + 1) / kStripes,
                  tip = std::min(1.f, float(i + 2) / kStripes);
      // For i = 0 the ends run from 0 to 1/8 and the middle from 1/8 to 2/8. For i = 7 the middle
      // is capped at 1, so the quad narrows to a triangle and does not pass the lip.
      site.matt(i % 2 ? 0x202430 : 0xFFC629).quad(point(edge, from), point(0, to), point(0, tip), point(edge, to), kUp);
    }
    // Stripe 0 leaves the middle of the foot bare up to 1/8; this fills the gap.
    site.matt(0x202430).triangle(point(0, 0), point(edge, 0), point(0, 1.f / kStripes), kUp);
    site.matt(0x586478).triangle(point(edge, 0), point(edge, 1), {edge, 0, kRampLength}, {side, 0, 0});
    strut(site.shining(rgb(0x22D8FF)), point(edge, 0), point(edge, 1), 0.24f);
  }
  // Closes the upright face under the lip.
  site.matt(0x586478).quad(point(-kHalfRoad, 1), point(kHalfRoad, 1), {kHalfRoad, 0, kRampLength},
                           {-kHalfRoad, 0, kRampLength}, kForward);
}

}  // namespace

void addMarkers(Ref<Object> parent) {
  addSetPiece(parent, "Starting grid", startingGrid, kForward * kStartLine);
  for (const float z : kBrakeZones) addSetPiece(parent, "Brake boards", brakeZone, kForward * z);
  addSetPiece(parent, "Ramp", ramp, kForward * kRampStart);
  const Ref<Object> finish = buildFinishGantry(parent);
  finish->setLocalPosition(kForward * kFinishLine);
  // Tall enough for a car to fly under.
  finish->setLocalScale({1, 1.6f, 1});
}

}  // namespace cc::raceTrack
