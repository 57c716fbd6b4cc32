/*
 * Registers pictures of the road worlds and of single sets: the pit lane, the drag strip and the
 * garage. The world pictures come from a table of tours, each pairing a kind of world with stops
 * along its road, and addPicture turns a tour, a view and a stop into one entry. The sets have a
 * Picture each, and the pit lane ones share showPitLane.
 */
#include <fmt/format.h>

#include "content/models/balloon_model.h"
#include "content/models/garage_room.h"
#include "content/models/pit_lane_model.h"
#include "content/models/race_gantries.h"
#include "content/models/world.h"
#include "gallery.h"

namespace cc {
namespace {

// Measured from a car on the third lane.
struct View {
  const char* name;
  vec3 from;
  vec3 at;
};

// Shifted along the road by the stop: at 130 the camera is at z = 123.1 and looks at z = 134.
const View kChase{"chase", {1.75f, 2.2f, -6.9f}, {1.6f, 1.12f, 4}};
const std::array<View, 3> kOtherViews{{{"bonnet", {1.9f, 1.1f, 1}, {1.9f, 1, 20}},
                                       {"side", {6.7f, 0.6f, 3}, {0, 1, 1}},
                                       {"rear", {-1, 2.5f, 8}, {1.9f, 1, 0}}}};

struct Tour {
  const char* name;
  WorldKind kind;
  std::vector<int> stops;  // metres along the road
};

void addPicture(const Tour& tour, const View& view, int stop) {
  // The Picture itself is a temporary, as its constructor has already stored the function. That
  // function runs long after the loop's tours are gone, so it captures copies. Padding to four
  // digits makes 0130 sort before 1300.
  gallery::Picture(fmt::format("world_{}_{}_{:04}", tour.name, view.name, stop), [=](gallery::Studio& studio) {
    // Stops below 1000 get two-way markings: 990 is two-way, 1040 one-way.
    buildWorld(tour.kind, stop < 1000 ? Markings::TwoWay : Markings::OneWay);
    studio.look(view.from + kForward * float(stop), view.at + kForward * float(stop));
    studio.run(0.1f);
  });
}

// Runs while globals are being set up, so kChase and kOtherViews have to stay above it. Each tour
// gets the chase view at every stop and the other views at its first alone, which makes 32 + 15 =
// 47 pictures.
[[maybe_unused]] const bool kTours = [] {
  for (const Tour& tour : {Tour{"coast", WorldKind::Coast, {130, 500, 790, 1300, 1620, 1730, 2170, 50000}},
                           Tour{"countryside", WorldKind::Countryside, {130, 330, 760, 990, 1400, 1850}},
                           Tour{"night", WorldKind::NightCity, {130, 310, 650, 1040, 1500, 2200, 2330}},
                           Tour{"snow", WorldKind::Snow, {130, 500, 820, 1320, 1480, 1850}},
                           Tour{"track", WorldKind::RaceTrack, {115, 450, 770, 980, 2585}}}) {
    for (const int stop : tour.stops) addPicture(tour, kChase, stop);
    for (const View& view : kOtherViews) addPicture(tour, view, tour.stops.front());
  }
  return true;
}();

// Both `from` and `at` are measured from the pit lane's root, 300 along the road: the approach
// view's -62 puts the camera at 238.
void showPitLane(gallery::Studio& studio, WorldKind kind, vec3 from, vec3 at) {
  const vec3 place = kForward * 300.f;
  buildWorld(kind, Markings::OneWay);
  const PitLaneModel pit = buildPitLaneModel();
  pit.root->setPosition(place);
  pit.entranceGate->setLocalEulerAngles({0, 0, PitLaneModel::kGateOpenDegrees});
  studio.look(place + from, place + at);
  studio.run(0.1f);
}

const gallery::Picture kPitApproach("set_pit_approach", [](gallery::Studio& studio) {
  showPitLane(studio, WorldKind::Coast, {0, 2.2f, -62}, {0, 1.1f, -51});
});

const gallery::Picture kPitEntrance("set_pit_entrance", [](gallery::Studio& studio) {
  showPitLane(studio, WorldKind::Countryside, {-4.4f, 2.2f, 30}, {-4.4f, 1.1f, 41});
});

const gallery::Picture kPitBay("set_pit_bay", [](gallery::Studio& studio) {
  showPitLane(studio, WorldKind::NightCity, {-5.5f, 2.1f, 60}, {-3, 1, 71});
});

const gallery::Picture kDragStrip("set_drag_strip", [](gallery::Studio& studio) {
  buildWorld(WorldKind::Snow, Markings::OneWay);
  const StartLights lights = buildStartLights();
  lights.root->setPosition(kForward * 130.f);
  // The reds and the green are lit together, so one picture shows them all.
  for (const Ref<Object>& lamp : {lights.red[0], lights.red[1], lights.green}) lamp->setActive(true);
  buildFinishGantry()->setPosition(kForward * 220.f);
  buildBalloonModel()->setPosition({-4, 0.5f, 133});
  // The chase view as from a car at 127, three short of the start lights.
  studio.look(kChase.from + kForward * 127.f, kChase.at + kForward * 127.f);
  studio.run(0.1f);
});

const gallery::Picture kGarageLow("set_garage_low", [](gallery::Studio& studio) {
  buildGarageRoom();
  studio.look({5, 1.5f, 6}, {0, 0.5f, 0}, 28);
});

const gallery::Picture kGarageWide("set_garage_wide", [](gallery::Studio& studio) {
  buildGarageRoom();
  studio.look({-6, 2.2f, -3}, {0, 0.6f, 0});
});

}  // namespace
}  // namespace cc
