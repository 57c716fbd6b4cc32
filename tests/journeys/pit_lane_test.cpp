/*
 * Drives endless runs into the pit lane, shops there and checks that the run goes on afterwards.
 * The static insideCheckPoint links the steps: it turns true at the arch and false once the road
 * is back, and the helpers wait on both changes. A stop is therefore startRun or an earlier leave,
 * then pullIn, then leave, with the autopilot off in between. Purchases are checked in the saved
 * keys of each car, and previews on the car models themselves.
 */
#include "garage/check_point.h"

#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "garage/car_choices.h"
#include "garage/car_save_keys.h"
#include "garage/car_table.h"
#include "garage/pit_lane_table.h"
#include "garage/price_table.h"
#include "playtest/road.h"
#include "support/journey.h"
#include "world/car_modifier.h"

namespace cc {
namespace {

constexpr float kLegSeconds = 100;  // a stop is about a minute's drive from the last

class PitLane : public Journey {
 protected:
  void startRun() {
    run("load 1; set int GameMode 1; set int AccType 0; set int FirstTimrPickUp 1; set int HeliCutScene 1");
    run("load 3; autopilot avoid");
  }

  // The autopilot would leave at once, so it lets go at the arch.
  void pullIn() {
    driver().runUntil([] { return bool(CheckPoint::insideCheckPoint); }, "the pit lane", kLegSeconds);
    run("autopilot off; until visible pit.continue 20");
  }

  void leave() {
    run("tap pit.continue");
    awaitRoad();
  }

  // Ends every stop: time must run at full speed and the steering must be in reach. It hands the
  // wheel back to the autopilot, so a following meet or pullIn needs no driving order.
  void awaitRoad() {
    driver().runUntil([] { return !CheckPoint::insideCheckPoint; }, "the road again", 10);
    run("wait 1");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(canTap("run.left"));
    run("autopilot avoid");
  }

  // The helicopter lane is found by its tag, other specials by name among the pick-ups on the
  // road. Each has 30 seconds to turn up.
  void meet(std::string_view name) {
    const auto onRoad = [name] {
      if (name == tags::kHeliLane) return bool(findWithTag(tags::kHeliLane));
      return std::ranges::any_of(playtest::road::pickUps(), [&](const auto& thing) { return thing.name == name; });
    };
    driver().runUntil(onRoad, name, 30);
  }

  // A pause where the pause button can be reached, and a loss of focus anyway.
  void interrupt(float afterSeconds) {
    run(fmt::format("wait {}", afterSeconds));
    // The button may be out of reach in the middle of a stop, so a failed tap is accepted. The
    // loss of focus comes either way, and without a pause the game must carry on by itself.
    const bool paused = attempt("tap run.pause")["ok"] == true;
    run("focus off; wait 1; focus on; wait 1");
    if (paused) run("until visible pause.resume 5; tap pause.resume");
  }

  static CarModifier& raceCar() { return *QJ_PlayerHandler::instance->object()->get<CarModifier>(); }
};

TEST_F(PitLane, FiveStopsBringEachSpecialInTurnBuyFromEveryWindowAndLendATryCar) {
  // Set before the run loads. Levels count from 1 and the table from 0, so gear level 2 gives
  // topSpeed[1], while a try car at its first level gives topSpeed[0].
  CarSaveKeys(0).level(track::kGear).set(2);
  const float ownTopSpeed = carTable().cars[0].topSpeed[1];
  startRun();
  meet(pickUp::kFireBoost);

  pullIn();  // the wallet is topped up where no coin can be picked up
  const int wallet = saved::Currency.get() + 20000;
  saved::Currency.set(wallet);
  run("tap garage.paint; tap paint.5; tap pit.apply");
  EXPECT_EQ(CarSaveKeys(0).paint().get(), 5);
  EXPECT_EQ(saved::Currency.get(), wallet - priceTable().carPaintPrice);
  EXPECT_FALSE(canTap("pit.apply")) << "an apply closes its window";
  leave();
  meet(tags::kHeliLane);

  pullIn();
  // Read before the car is chosen and compared after leaving: one stop uses one try, and the
  // selected car stays car 0.
  const int tries = CarSaveKeys(1).tries().get();
  run("tap pit.next");
  EXPECT_FALSE(canTap("garage.paint")) << "a try car is not restyled";
  EXPECT_EQ(state()["player"]["maxSpeed"], carTable().cars[1].topSpeed[0]) << "a try car runs at its first level";
  leave();
  EXPECT_EQ(raceCar().carName, raceCar().playerCarsTemp[1]->carName);
  EXPECT_EQ(CarSaveKeys(1).tries().get(), tries - 1);
  EXPECT_EQ(saved::SELECTEDCAR.get(), 0);
  meet(pickUp::kGhost);

  // The try car is shown again; back on the selected car, the windows are its own.
  pullIn();
  // The try car's values are noted first, so that a purchase for car 0 that wrote to car 1 would
  // show up below.
  const int tryPaint = CarSaveKeys(1).paint().get();
  const Color tryColor = paintOf(raceCar().looks());
  const float tryRed = CarSaveKeys(1).colorR().get(-1);
  EXPECT_TRUE(shows("TEST DRIVE"));
  run("tap pit.previous; tap garage.paint; tap paint.7");
  EXPECT_EQ(paintOf(raceCar().originalBody->looks), carTable().paints[7]) << "previewed on the selected car";
  EXPECT_EQ(paintOf(raceCar().looks()), tryColor) << "and not on the try car that it still wears";
  run("tap pit.apply");
  EXPECT_EQ(state()["player"]["maxSpeed"], ownTopSpeed) << "the selected car keeps its upgrades";
  EXPECT_EQ(CarSaveKeys(0).paint().get(), 7);
  EXPECT_EQ(CarSaveKeys(0).colorR().get(), carTable().paints[7].r);
  EXPECT_EQ(CarSaveKeys(1).paint().get(), tryPaint);
  EXPECT_EQ(CarSaveKeys(1).colorR().get(-1), tryRed);
  leave();
  meet(pickUp::kShield);

  // Neon and tint ask one price for every colour; an upgrade is bought at the tap.
  pullIn();
  // One sum covers all four purchases, so a window that charged twice or not at all would show.
  // The engine's first step is upgrades[0][0] and takes it to level 2.
  const int before = saved::Currency.get();
  run("tap garage.neon; tap neon.6; tap pit.apply; tap garage.tint; tap tint.5; tap pit.apply");
  run("tap garage.rims; tap rims.4; tap pit.apply; tap garage.upgrades; tap upgrade.engine");
  EXPECT_EQ(CarSaveKeys(0).neon().get(), 6);
  EXPECT_EQ(CarSaveKeys(0).tint().get(), 5);
  EXPECT_EQ(CarSaveKeys(0).rims().get(), 4);
  EXPECT_EQ(CarSaveKeys(0).level(0).get(), 2);
  EXPECT_EQ(saved::Currency.get(), before - pitLaneTable().neonLightsPrice - pitLaneTable().windowTintPrice -
                                       priceTable().carRimsPrice - priceTable().upgrades[0][0]);
  leave();
  meet(pickUp::kGoldenBooster);

  // A stop without shopping. After it the round of five begins again: fire boost, helicopter,
  // ghost, shield, golden booster, then fire boost.
  pullIn();
  leave();
  meet(pickUp::kFireBoost);
  EXPECT_EQ(sent("CheckpointExit").size(), 5u);
}

TEST_F(PitLane, APauseOrALostFocusAnywhereInAStopLeavesTheRunGoing) {
  // Seconds after the arch: the halt, the fade, the drive-in; then after the continue button: the drive-out and the
  // second fade.
  for (const float atTheArch : {0.2f, 1.5f, 2.5f, 5.f}) {
    SCOPED_TRACE(atTheArch);
    relaunch();
    startRun();
    // Not pullIn, which would wait for the continue button and so miss the halt, the fade and the
    // drive-in.
    driver().runUntil([] { return bool(CheckPoint::insideCheckPoint); }, "the pit lane", kLegSeconds);
    run("autopilot off");
    interrupt(atTheArch);
    run("until visible pit.continue 20");
    interrupt(0);
    run("tap pit.continue");
    // The way out is interrupted sooner, after 0.1, 0.75, 1.25 and 2.5 seconds.
    interrupt(atTheArch / 2);
    awaitRoad();
  }
}

TEST_F(PitLane, TheBackKeyDrivesOnOutOfThePitGarage) {
  startRun();
  pullIn();
  run("key back");
  awaitRoad();
}

TEST_F(PitLane, OnlyEndlessRunsHaveOne) {
  // The level, drag and traffic modes, by the numbers the menu saves for them.
  for (const int mode : {2, 6, 7}) {
    SCOPED_TRACE(mode);
    relaunch();
    run(fmt::format("load 1; set int GameMode {}; load 4; wait 1", mode));
    EXPECT_FALSE(findComponent<CheckPoint>());
  }
}

TEST_F(PitLane, EachWorldStopsTheStarterCarAfterAboutAMinute) {
  for (const int world : {3, 4, 5, 6}) {
    SCOPED_TRACE(world);
    relaunch();
    run(fmt::format("load 1; set int GameMode 1; load {}; autopilot avoid", world));
    pullIn();
    // Measured once the continue button shows, so the drive into the garage is part of the time.
    EXPECT_GT(Time::timeSinceSceneLoad(), 50);
    EXPECT_LT(Time::timeSinceSceneLoad(), 80);
    const Ref<Object> camera = findObject("Camera head");
    const vec3 toCar = glm::normalize(findWithTag(tags::kPlayer)->position() - camera->position());
    // Both vectors have length 1, so the dot product is the cosine of the angle between them;
    // 0.999 allows about 2.6 degrees.
    EXPECT_GT(glm::dot(camera->forward(), toCar), 0.999f) << "the television camera films the car";
    leave();
  }
}

}  // namespace
}  // namespace cc
