/*
 * Checks how traffic cars keep lanes, brake, signal, flash and get smashed, all within real runs.
 * Two helpers write the saved keys before loading a run and put a car at a chosen spot. Situations
 * are made by changing top speeds or pressing controls; after a wait, the fields and positions of
 * the cars are read. The pool tests instead let the autopilot drive and gather what turns up.
 */
#include <set>

#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "platform/physics/physics.h"
#include "platform/render/lighting.h"
#include "playtest/road.h"
#include "support/journey.h"
#include "world/lane_bag.h"
#include "world/traffic_car.h"

namespace cc {
namespace {

class Traffic : public Journey {
 protected:
  void startRun(std::string_view setUp = "") {
    run("load 1; set int GameMode 1; set int AccType 0; set int FirstTimrPickUp 1; set int PickUpsOrder 1");
    run(setUp);
    run("load 4; wait 4.5");
  }

  Ref<QJ_TrafficCar> place(float x, float ahead) {
    // The command wants an offset from the player, while callers give a place across the road.
    // With the player at 1.9, asking for x = 5 sends 3.1.
    run(fmt::format("place Traffic {} {}", x - state()["player"]["x"].get<float>(), ahead));
    // The car just placed is taken from the end of the traffic list.
    return playtest::road::traffic().back().root->get<QJ_TrafficCar>();
  }
};

TEST_F(Traffic, ThePoolKeepsToItsLanesItsCapAndItsSideOfTheRoad) {
  startRun("set int SelectedModeIndex 1; set int Endless_OneWay_Session_v1292 2");
  run("autopilot avoid");
  // Addresses tell the objects apart. A car that is used again keeps its address, so four after 45
  // seconds means that the pool never grew beyond four.
  std::set<const Object*> seen;
  for (int second = 0; second < 45; ++second) {
    run("wait 1");
    for (const auto& thing : playtest::road::traffic()) {
      const float x = thing.root->position().x;
      seen.insert(thing.root.get());
      EXPECT_NEAR(x, kLanes[thing.root->get<QJ_TrafficCar>()->currentLine], 1e-3);
      // On this two-way road, cars left of the centre face back towards the player and the others
      // face ahead.
      EXPECT_NEAR(thing.root->forward().z, x < 0 ? -1 : 1, 1e-3);
    }
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Traffic, ACrashLevelsPoolHoldsItsThreeKindsOfTarget) {
  run("load 1; set int GameMode 2; set int crashScene 1; set int crashNumber 1; set int Endless_OneWay_Session_v1292 "
      "3");
  run("load 3; until visible run.left 20; autopilot avoid");
  // Names are gathered over the whole 45 seconds, because the three targets need not be on the
  // road together.
  std::set<std::string> seen;
  for (int second = 0; second < 45; ++second) {
    run("wait 1");
    for (const auto& thing : playtest::road::traffic()) seen.insert(thing.name);
  }
  for (const char* target : {"Taxi", "Ambulance", "Fire engine"}) EXPECT_TRUE(seen.contains(target)) << target;
}

TEST_F(Traffic, ACarBrakesBehindAnotherAndLeavesItsLaneForTheHighBeams) {
  startRun();
  const auto blocker = place(5, 150);
  const auto follower = place(5, 125);
  // The blocker comes to rest 25 ahead of the follower, which keeps its own top speed and has to
  // brake by itself.
  blocker->maximumSpeed02 = 0;
  run("wait 3.5");
  EXPECT_LT(follower->desiredSpeed, 1);
  // Being more than 3 behind shows that the follower stopped short and did not drive through the
  // blocker.
  EXPECT_LT(follower->object()->position().z, blocker->object()->position().z - 3);

  const auto ahead = place(1.9f, 200);
  // The message asks for the lane change directly, without the player's lights.
  ahead->object()->sendMessage("ChangeLines");
  run("wait 0.5");
  EXPECT_NE(ahead->signalsOn, QJ_TrafficCar::SignalsOn::Off);
  run("wait 4.5");
  // Which lane the car picks is left open. It must have left index 2, stand near the lane that it
  // now claims, and have its signals off again.
  EXPECT_NE(ahead->currentLine, 2);
  EXPECT_NEAR(ahead->object()->position().x, kLanes[ahead->currentLine], 0.6);
  EXPECT_EQ(ahead->signalsOn, QJ_TrafficCar::SignalsOn::Off);
}

// Through the real controls: the high beams move the car ahead aside; the brake lights show who has to stop.
TEST_F(Traffic, TheHighBeamsClearTheLaneAheadOfACarThatBrakesBehindAnother) {
  startRun();
  const float x = QJ_PlayerHandler::instance->object()->position().x;
  const auto ahead = place(x, 38);
  const auto blocker = place(x, 44);
  // Both stand still, 6 apart. Only the nearer one has a car in front of it, so only its brake
  // lights may be lit.
  for (const auto& car : {ahead, blocker}) car->maximumSpeed = car->maximumSpeed02 = 0;
  run("wait 0.2");
  EXPECT_GT(ahead->brakeLights.front()->intensity, 0.5f);
  EXPECT_LT(blocker->brakeLights.front()->intensity, 0.1f);
  run("press run.lights; wait 0.5; release run.lights");
  EXPECT_NE(ahead->signalsOn, QJ_TrafficCar::SignalsOn::Off);
  // With the blocker gone and a top speed again, the car can carry out the change that it has
  // signalled.
  blocker->object()->setActive(false);
  ahead->maximumSpeed = ahead->maximumSpeed02 = 15;
  run("wait 3");
  EXPECT_GT(std::abs(ahead->object()->position().x - x), 2);
}

TEST_F(Traffic, ACarComingTheOtherWayFlashesAtThePlayerInItsLane) {
  startRun("set int SelectedModeIndex 1");
  const float x = QJ_PlayerHandler::instance->object()->position().x;
  const auto oncoming = place(-x, 120);
  // One car stands in the lane that mirrors the player's and one a lane further out: for x = 1.9
  // they are at -1.9 and -5.
  const auto beside = place(-x - 3.1f, 120);
  run("wait 0.2");
  ASSERT_TRUE(oncoming->wrongTrafficVechicle);
  EXPECT_FALSE(oncoming->flashingHeadlights);
  run("press run.left");
  // Steers until the player is within 0.5 of the oncoming car's lane; the wait after it gives that
  // car time to react.
  driver().runUntil([&] { return QJ_PlayerHandler::instance->object()->position().x < -x + 0.5f; }, "the other side");
  run("release run.left; wait 0.3");
  EXPECT_TRUE(oncoming->flashingHeadlights);
  EXPECT_FALSE(beside->flashingHeadlights);
}

TEST_F(Traffic, TheFireWheelSmashesCarsAndAFlushSparesNothingThatIsStillToBePlaced) {
  startRun("set int FireBoost 1");
  // Noted before the fire wheel starts, to check that the mass is back to this after the smash.
  const float mass = QJ_PlayerHandler::instance->rigid->mass;
  run("place FireBoost 0 3; wait 0.5");
  const auto victim = place(QJ_PlayerHandler::instance->object()->position().x, 15);
  victim->maximumSpeed = victim->maximumSpeed02 = 0;
  // A smashed car is switched off and not destroyed, so its handle can still be asked.
  driver().runUntil([&] { return !victim->object()->activeSelf(); }, "the smash", 5);
  run("wait 3");
  EXPECT_EQ(sent("FireWheelWrecked_v1292").size(), 1u);
  EXPECT_EQ(QJ_PlayerHandler::instance->rigid->mass, mass);

  driver().runUntil([] { return !QJ_TrafficCar::FireBoostOn; }, "the end of the fire wheel");
  // Nothing is compared after this second fire wheel: the test fails if a command fails, or if
  // TearDown finds a logged error.
  run("wait 2.5; place FireBoost 0 3; wait 8");
}

}  // namespace
}  // namespace cc
