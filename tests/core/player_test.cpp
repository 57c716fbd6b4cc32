/*
 * Puts the player's car through short staged runs and checks what near misses, contacts,
 * power-ups, lives and the pit lane do to it. A test sets saved keys where they matter, calls
 * start() or load(), then moves the run on with drive(speed, seconds), runFor() or runFrames() and
 * reads the player's fields. Speeds are in km/h, and obstacles are placed by a sideways offset and
 * a distance ahead of the car. Events such as OnNearMiss are caught by lambdas subscribed for the
 * life of the scene's canvas.
 */
#include "core/car/car_controller.h"
#include "core/layers.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "garage/check_point.h"
#include "platform/physics/physics.h"
#include "support/bare_run.h"

namespace cc {
namespace {

using Player = BareRun;

// Sideways offset at which a pass counts as a near miss; the fifth obstacle of the first test, at
// 3.2, is already too far out.
constexpr float kCloseGap = 2.4f;

TEST_F(Player, NearMissesBuildAComboThatLapses) {
  start();
  std::vector<int> points;
  QJ_PlayerHandler::OnNearMiss.subscribe(scene.canvas, [&](auto, int gained, auto) { points.push_back(gained); });
  drive(150, 0.2f);
  // Obstacles stand at 15, 30, 45 and 60 m on alternating sides. At 150 km/h, about 41.7 m/s, the
  // car passes one every 0.36 s, soon enough for the combo to grow.
  for (int i = 1; i <= 4; ++i) placeObstacle(i % 2 ? kCloseGap : -kCloseGap, 15.f * i);
  placeObstacle(3.2f, 75);
  drive(150, 2.2f);
  EXPECT_EQ(points, (std::vector{100, 100, 150, 200}));

  // Three seconds without a near miss end the combo, so the next one pays 100 again instead of
  // carrying on from 200.
  drive(150, 3);
  placeObstacle(kCloseGap, 10);
  drive(150, 0.5f);
  EXPECT_EQ(points.back(), 100);
  EXPECT_EQ(player().nearMisses, 5);
}

TEST_F(Player, NoNearMissWhenSlowScrapedOrShielded) {
  start();
  placeObstacle(kCloseGap, 6);
  drive(60, 1);

  drive(150, 0.2f);
  // The obstacle is touched before the car draws level with it, so the pass that follows is a
  // scrape and earns nothing.
  touch(placeObstacle(-kCloseGap, 6), kRight, 150);
  drive(150, 0.5f);

  pick(pickUp::kShield);
  placeObstacle(kCloseGap, 6);
  drive(150, 0.5f);
  EXPECT_EQ(player().nearMisses, 0);
}

TEST_F(Player, ScoreAndStreaksFollowSpeedAndSide) {
  saved::SelectedModeIndex.set(1);
  start();
  player().object()->translate({-2, 0, 0});
  // Two seconds at 70 km/h are 70 * 2 / 3600 = 0.039 km, which counts as distance and as time on
  // the opposite side but scores nothing.
  drive(70, 2);
  EXPECT_EQ(player().score, 0);
  EXPECT_NEAR(player().opposideDirectionTotal, 2, 0.1f);
  EXPECT_NEAR(player().distance, 0.039f, 0.002f);

  // Moves from x = -2 to x = 2. Leaving the opposite side sets its current streak back to zero.
  player().object()->translate({4, 0, 0});
  drive(140, 2);
  EXPECT_NEAR(player().score, 28, 1.5f);
  EXPECT_NEAR(player().highSpeedCurrent, 2, 0.1f);
  EXPECT_EQ(player().opposideDirectionCurrent, 0);
  // At 100 km/h the current high-speed streak is lost, while the total keeps its two seconds.
  drive(100, 0.2f);
  EXPECT_EQ(player().highSpeedCurrent, 0);
  EXPECT_NEAR(player().highSpeedTotal, 2, 0.1f);
}

TEST_F(Player, WhatAContactCosts) {
  struct Case {
    const char* what;
    vec3 normal;
    float speed;
    int lives, livesAfter;
    bool newcomer = false;
    // Flag that is raised for this row alone; it is lowered after the touch so that the next row
    // starts uncovered.
    bool QJ_PlayerHandler::*cover = nullptr;
  };
  const Case cases[] = {
      {"front at the limit", -kForward, 110, 10, 10},
      {"front above it", -kForward, 110.5f, 10, 9},
      {"side", kRight, 200, 10, 10},
      {"rear", kForward, 200, 10, 10},
      {"newcomer with lives to spare", -kForward, 200, 4, 3, true},
      {"newcomer low on lives", -kForward, 200, 3, 3, true},
      {"veteran low on lives", -kForward, 200, 3, 2},
      {"shield", -kForward, 200, 10, 10, false, &QJ_PlayerHandler::shieldOn},
      {"ghost", -kForward, 200, 10, 10, false, &QJ_PlayerHandler::ghostOn},
      {"fire wheel", -kForward, 200, 10, 10, false, &QJ_PlayerHandler::FireBoostOn},
  };
  start();
  for (const Case& contact : cases) {
    saved::FirstTimrPickUp.set(contact.newcomer ? 0 : 1);
    player().livesCount = contact.lives;
    if (contact.cover) player().*contact.cover = true;
    // The obstacle stands 50 m behind the car, which cannot run into it, so the contact is the one
    // that touch() reports, with the row's normal and speed.
    touch(placeObstacle(0, -50), contact.normal, contact.speed);
    if (contact.cover) player().*contact.cover = false;
    EXPECT_EQ(player().livesCount, contact.livesAfter) << contact.what;
  }
}

// At 280 km/h, about 77.8 m/s, a step of 0.032 s carries the car 2.5 m, so a thin contact could
// fall between two steps. The second obstacle comes 0.26 s after the first, inside the time of
// passing through, and costs no life.
TEST_F(Player, AHitAtTheCoarsestStepCostsOneLifeAndThenTheCarPassesThroughForThreeSeconds) {
  saved::DefaultFixedUpdate.set(0.032f);
  start();
  drive(280, 0.2f);
  placeObstacle(0, 20);
  placeObstacle(0, 40);
  drive(280, 1);
  EXPECT_EQ(player().livesCount, 9);
  EXPECT_EQ(player().bodyCollider->layer, layers::kPassThrough);
  // The hit came about 0.26 s into the last drive, so 3.5 s after that drive began the three
  // seconds are over.
  runFor(2.5f);
  EXPECT_EQ(player().bodyCollider->layer, layers::kPlayer);
}

TEST_F(Player, PowerUpsLastTheirTime) {
  struct Case {
    const char* name;
    bool QJ_PlayerHandler::*on;
    float seconds[2];  // for a newcomer, and later
  };
  const Case cases[] = {{pickUp::kFireBoost, &QJ_PlayerHandler::FireBoostOn, {7.5f, 15}},
                        {pickUp::kGhost, &QJ_PlayerHandler::ghostOn, {5, 15}},
                        {pickUp::kShield, &QJ_PlayerHandler::shieldOn, {5, 15}},
                        {pickUp::kMagnet, &QJ_PlayerHandler::magnetPicked, {7, 7}}};
  start();
  for (const int veteran : {0, 1}) {
    saved::FirstTimrPickUp.set(veteran);
    for (const Case& powerUp : cases) {
      const Ref<Object> picked = pick(powerUp.name);
      // Looks 0.2 s before the end and 0.2 s after it: a newcomer's ghost of 5 s is still on at
      // 4.8 s and off at 5.2 s.
      runFor(powerUp.seconds[veteran] - 0.2f, 0.1f);
      EXPECT_TRUE(player().*powerUp.on) << powerUp.name;
      EXPECT_FALSE(picked);
      runFor(0.4f);
      EXPECT_FALSE(player().*powerUp.on) << powerUp.name;
    }
  }
}

TEST_F(Player, BonusLivesComeOnTopAndHealthStopsAtTen) {
  saved::DailyAwardFreeLives.set(3);
  load(GameMode::TrafficRace);
  EXPECT_EQ(player().livesCount, 13);
  // The award outlives the first load, or this one would give 10 lives instead of 13. Now it is
  // spent.
  load(GameMode::Endless);
  EXPECT_EQ(player().livesCount, 13);
  EXPECT_EQ(saved::DailyAwardFreeLives.get(), 0);

  player().livesCount = 9;
  pick(pickUp::kHealth);
  pick(pickUp::kHealth);
  EXPECT_EQ(player().livesCount, 10);
}

TEST_F(Player, TheCarSmokesOnItsLastThreeLivesUntilAHealthPickUp) {
  start();
  player().livesCount = 4;
  runFrames();
  EXPECT_FALSE(player().smokeParticle->activeSelf());
  player().livesCount = 3;
  runFrames();
  EXPECT_TRUE(player().smokeParticle->activeSelf());
  pick(pickUp::kHealth);
  runFrames();
  EXPECT_EQ(player().livesCount, 4);
  EXPECT_FALSE(player().smokeParticle->activeSelf());
}

TEST_F(Player, ThePitLaneEndsTheFireWheelAndLeavesPickUpsAlone) {
  start();
  int endings = 0;
  QJ_PlayerHandler::OnFireBoostOff.subscribe(scene.canvas, [&] { ++endings; });
  pick(pickUp::kFireBoost);
  // The flag is set before the event is raised, so that listeners already find the car inside.
  CheckPoint::insideCheckPoint = true;
  CheckPoint::checkpointstart.raise();
  const Ref<Object> item = pick(pickUp::kSeasonHunt);
  // Nine seconds outlast the 7.5 s of a newcomer's fire wheel, so a timer still running after the
  // pit lane's ending would show up as a second one.
  runFor(9, 0.1f);
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(item);
  EXPECT_EQ(saved::SeasonHunt.get(), 0);
  EXPECT_FALSE(scene.controls->activeSelf());

  CheckPoint::insideCheckPoint = false;
  CheckPoint::checkpointend.raise();
  pick(pickUp::kSeasonHunt);
  EXPECT_EQ(saved::SeasonHunt.get(), 1);
  EXPECT_TRUE(car().canControl && scene.controls->activeSelf());
}

TEST_F(Player, ASmashSlowsTimeAndTheStepForTwoRealSeconds) {
  start();
  const float step = Time::fixedStep();
  pick(pickUp::kFireBoost);
  runFor(6);
  placeObstacle(0, 8)->isTrigger = true;
  while (Time::timeScale() == 1) drive(100, kFrame);
  // The step shrinks with the time scale, so physics keeps the same number of steps per real
  // second.
  EXPECT_FLOAT_EQ(Time::fixedStep(), step / 10);
  runFor(1.8f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  runFor(0.4f);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(Time::fixedStep(), step);
}

}  // namespace
}  // namespace cc
