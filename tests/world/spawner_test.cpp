/*
 * Plays real runs and checks what the spawners put on the road: how lanes are dealt, the specials
 * of a first run, what pick-ups pay, and how blocks spread their coins. The saved keys are written
 * before the run's scene loads, then tests wait for things by name and count them. One test uses
 * the lane bag directly, without a run.
 */
#include <set>

#include "core/car/car_controller.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "playtest/road.h"
#include "support/journey.h"
#include "world/block_spawner.h"

namespace cc {
namespace {

class Spawners : public Journey {
 protected:
  void startRun(std::string_view setUp) {
    run("load 1; set int GameMode 1; set int AccType 0; set int EndlessSession 1");
    // These commands follow the defaults, so they can replace them, as a test with GameMode 2
    // does. An empty script runs nothing.
    run(setUp);
    run("load 4");
  }

  static std::vector<vec3> onRoad(std::string_view name) {
    std::vector<vec3> places;
    for (const auto& thing : playtest::road::pickUps()) {
      if (thing.name == name) places.push_back(thing.root->position());
    }
    return places;
  }

  // Counts in the step in which the first one appears, so an answer of 4 means that all four came
  // together.
  size_t await(std::string_view name) {
    driver().runUntil([&] { return !onRoad(name).empty(); }, name, 40);
    return onRoad(name).size();
  }
};

TEST_F(Spawners, TheLaneBagDealsEveryLaneAndNeverTheSameTwiceRunning) {
  LaneBag bag;
  // Draws in a braced list are made from left to right; a set of size 4 means that the first four
  // lanes all differ.
  EXPECT_EQ((std::set{bag.GetLane(), bag.GetLane(), bag.GetLane(), bag.GetLane()}).size(), 4u);
  float last = bag.GetLane();
  for (int draw = 0; draw < 200; ++draw) {
    const float lane = bag.GetLane();
    // The exchange hands back the previous lane for the comparison and stores the new one for the
    // next round.
    EXPECT_NE(std::exchange(last, lane), lane);
  }
}

TEST_F(Spawners, TheFirstRunShowsEachSpecialAcrossTheWholeRoad) {
  startRun("");
  run("autopilot avoid");
  for (const char* name : {"FireBoost", "GhostEffect", "ShieldEffect"}) EXPECT_EQ(await(name), 4u) << name;
  driver().runUntil([] { return saved::FirstTimrPickUp.get() == 1; }, "the end of the lessons");
  EXPECT_GE(onRoad("GBooster").size(), 4u);
  EXPECT_EQ(sent("GhostPick_v1292").size(), 1u);
}

TEST_F(Spawners, PicksPayTheWalletAndAnEmptyTankBringsNos) {
  startRun("set int FirstTimrPickUp 1; set int PickUpsOrder 1; set int Currency 7");
  run("wait 4.5; place GoldCoin 0 5; place GoldCoin 0 8; place SilverCoin 0 11; place Card 0 14; place MagicBox 0 17");
  // This coin lies 5 to the side and is missed, so the wallet grows only by the two gold coins in
  // the car's path: 7 + 2 = 9.
  run("place GoldCoin 5 5; wait 3");
  EXPECT_EQ(saved::Currency.get(), 9);
  EXPECT_EQ(saved::AWARDPOINTS.get(), 1);
  EXPECT_EQ(saved::CardAvailable.get(), 1);
  EXPECT_EQ(saved::MagicBox.get(), 1);

  // The handle is kept beyond the object's life, and turns false once the object has been
  // destroyed.
  const auto missed = playtest::road::pickUps().front().root;
  QJ_PlayerHandler::instance->carController->NoS = 0;
  EXPECT_EQ(await("Booster"), 2u);
  EXPECT_EQ(onRoad("GBooster").at(0).x, 0);
  run("wait 6");
  EXPECT_FALSE(missed) << "the sweeper clears what was passed";
}

TEST_F(Spawners, BlocksSpreadTheirPickUpsAndNeverRunPastTheirPositions) {
  startRun("set int GameMode 2; set int ChallengeNumber 2");
  SpawnPickUps& spawner = *SpawnPickUps::ins;
  spawner.goldCounts = {2, 3, 3, 4, 4, 5, 40};
  spawner.silverCounts = spawner.boosterCounts = spawner.fireBoostCounts = spawner.magnetCounts = {};
  ASSERT_EQ(await("GoldCoin"), 4u);
  const float start = state()["player"]["z"];
  // Two positions part a length of 2000 into thirds, at 666.7 and 1333.3, with two coins at each;
  // hence index 2 for the second position.
  EXPECT_NEAR(onRoad("GoldCoin")[0].z - start, 666.7, 2);
  EXPECT_NEAR(onRoad("GoldCoin")[2].z - start, 1333.3, 2);

  for (int frame = 0; frame < 12; ++frame) {
    // Setting the distance before every step brings on the next blocks without driving to them.
    // Twelve steps are more than the seven entries in the counts.
    QJ_PlayerHandler::instance->distance = 11;
    driver().step();
  }
  // One product for each block, positions times coins: 146 in all. The coins at a position rise
  // from 2 to 7, and the last entry's 40 positions are cut to 6.
  EXPECT_EQ(onRoad("GoldCoin").size(), 2u * 2 + 3 * 3 + 3 * 4 + 4 * 5 + 4 * 6 + 5 * 7 + 6 * 7);
}

}  // namespace
}  // namespace cc
