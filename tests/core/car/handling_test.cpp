/*
 * Checks the car's physics on the test track at every tier of step and frame rate: top speed, lane
 * changes, collisions, jumps, drag starts and upgrades. The fixture applies the tier's timing
 * first, and each test then starts a fresh car for each case and works the driver's pedals. Peaks
 * of yaw, tilt and height are gathered frame by frame through watch, since a car may upset itself
 * and recover before the end.
 */
#include "content/models/race_track.h"
#include "core/saved_keys.h"
#include "garage/car_save_keys.h"
#include "garage/car_table.h"
#include "platform/physics/collider.h"
#include "platform/scene/random.h"
#include "support/test_track.h"
#include "support/tiers.h"

namespace cc {
namespace {

constexpr int kTopCar = kGarageCars - 1;

class Handling : public TestTrack, public testing::WithParamInterface<Tier> {
 protected:
  Handling() {
    Time::setFixedStep(GetParam().step);
    frame = GetParam().frame();
  }

  // The comma operator calls eachFrame and then yields false, so driveUntil never stops early and
  // the full time is run.
  void watch(float seconds, const std::function<void()>& eachFrame) {
    driveUntil([&] { return eachFrame(), false; }, seconds);
  }

  // Signed degrees from straight ahead: a heading of 350 reads as -10, so std::abs gives the true
  // deviation.
  float yaw() const { return deltaAngle(0, car.root->eulerAngles().y); }
};

INSTANTIATE_TEST_SUITE_P(Tiers, Handling, kEveryTier);

TEST_P(Handling, EveryCarClimbsThroughItsGearsToItsTopSpeedAndHoldsItsLine) {
  for (int index = 0; index < kGarageCars; ++index) {
    SCOPED_TRACE(index);
    // So far out, neighbouring float values lie about 0.002 apart, so the line and the height are
    // tested with coarse positions too.
    startCar(index, 30, {1.9f, 0, 30000});
    driver->gas = 1;
    drive(0.2f);
    int gear = 0;
    const float seconds = driveUntil(
        [&] {
          EXPECT_GE(car.controller->currentGear, gear);
          gear = car.controller->currentGear;
          return speed() >= 0.97f * car.controller->maxspeed;
        },
        15);
    // The limit of 15 s lies above this bound, so a car that never gets to 97% of its top speed
    // fails here.
    EXPECT_LT(seconds, 12);
    drive(10);
    EXPECT_TRUE(car.controller->inTopGear());
    EXPECT_NEAR(speed(), car.controller->maxspeed, 2);
    EXPECT_NEAR(position().x, 1.9, 0.05);
    EXPECT_NEAR(position().y, kCarRestHeight, 0.005);
  }
}

TEST_P(Handling, ALaneChangeIsBriskAndEndsStraight) {
  struct Run {
    int car;
    float kmh;
  };
  const Run kRuns[] = {{0, 10},       {kTopCar, 10}, {0, 20},        {kTopCar, 20},  {0, 30},
                       {kTopCar, 30}, {0, 40},       {kTopCar, 40},  {0, 45},        {kTopCar, 50},
                       {0, 65},       {kTopCar, 65}, {0, 110},       {0, 160},       {3, 198},
                       {5, 230},      {kTopCar, 80}, {kTopCar, 120}, {kTopCar, 200}, {kTopCar, 280}};
  // Each run is made with free yaw and with yaw locked, and both must meet the same limits.
  for (const unsigned frozen : {freeze::kNone, freeze::kRotationY}) {
    for (const Run& run : kRuns) {
      SCOPED_TRACE(testing::Message() << "car " << run.car << " at " << run.kmh << " frozen " << frozen);
      startCar(run.car, run.kmh, {-5, 0, 0});
      car.rigid->constraints = frozen;
      driver->gas = 0.15f;
      driver->steer = 1;
      // From -5 to -1.9 is 3.1 units sideways, to be covered in 0.5 to 0.9 s. The car may then
      // drift on no further than -0.4 once the wheel is released.
      const float seconds = driveUntil([&] { return position().x >= -1.9f; }, 3);
      EXPECT_GE(seconds, 0.5);
      EXPECT_LE(seconds, 0.9);
      driver->steer = 0;
      drive(0.5f);
      EXPECT_NEAR(yaw(), 0, 0.2);
      EXPECT_NEAR(car.rigid->velocity.x, 0, 0.15);
      EXPECT_LT(position().x, -0.4);
    }
  }
}

TEST_P(Handling, AMinuteOfMashingAndBarrierLeaningNeverUpsetsTheCar) {
  for (const int index : {0, kTopCar}) {
    startCar(index, 100);
    float mostYaw = 0, mostTilt = 0, mostX = 0;
    for (int spell = 0; spell < 120; ++spell) {
      // Without the highway's helpers the car can be steered right into the barrier.
      car.controller->useHelpersForHighway = spell < 60;
      // The last 14 spells of each sixty hold full right, long enough to lean on the edge. The
      // others steer at random.
      driver->steer = spell % 60 > 45 ? 1 : Random::range(-1, 2);
      driver->gas = Random::value() < 0.8f;
      driver->brake = Random::value() < 0.15f;
      driver->boost = Random::value() < 0.3f ? 2.5f : 1;
      // The tank is topped up for every spell, so that the boost has NOS to burn throughout the
      // minute.
      car.controller->NosPick();
      watch(Random::range(0.1f, 0.9f), [&] {
        mostYaw = std::max(mostYaw, std::abs(yaw()));
        mostTilt = std::max(mostTilt, angleBetween(car.root->up(), kUp));
        mostX = std::max(mostX, std::abs(position().x));
      });
    }
    EXPECT_LT(mostYaw, 15);
    EXPECT_LT(mostTilt, 3);
    EXPECT_LT(mostX, 6.5);
    EXPECT_GT(car.rigid->velocity.z, 5);
  }
}

TEST_P(Handling, ItDrivesOnStraightAfterClippingATrafficCar) {
  // The first three offsets run into the back of a car 4.4 long. At 2.6 the body is 30 long with
  // its near side at x = 1.7, so the car steers into its flank instead.
  for (const float offset : {0.f, 0.9f, 1.7f, 2.6f}) {
    SCOPED_TRACE(offset);
    startCar(kTopCar, 250);
    const Ref<Object> other = newObject("Traffic");
    other->layer = layers::kTraffic;
    other->setPosition({offset, 0.8f, 25});
    other->add<Collider>()->size = {1.8f, 1.4f, offset > 2 ? 30 : 4.4f};
    const Ref<Rigidbody> body = other->add<Rigidbody>();
    body->mass = 1000;
    // The other car can only be pushed along the road; it cannot turn, tip or slide aside.
    body->constraints = freeze::kAll & ~freeze::kPositionZ;
    driver->gas = 1;
    driver->steer = offset > 2;  // into its flank
    float mostYaw = 0;
    watch(0.5f, [&] { mostYaw = std::max(mostYaw, std::abs(yaw())); });
    // Once the obstacle is gone, the remaining 1.5 s show whether the car straightens by itself.
    destroy(other);
    driver->steer = 0;
    watch(1.5f, [&] { mostYaw = std::max(mostYaw, std::abs(yaw())); });
    EXPECT_LT(mostYaw, 20);
    EXPECT_NEAR(yaw(), 0, 0.5);
    EXPECT_NEAR(position().y, kCarRestHeight, 0.02);
    EXPECT_GT(speed(), 130);
  }
}

TEST_P(Handling, ItJumpsARampAndDrivesOn) {
  using namespace raceTrack;
  const Ref<Object> ramp = newObject("Ramp");
  ramp->setPosition({0, kRampHeight / 2, 60});
  ramp->setEulerAngles({-glm::degrees(std::atan2(kRampHeight, kRampLength)), 0, 0});
  const Ref<Collider> slope = ramp->add<Collider>();
  slope->size = {15, 1, std::hypot(kRampHeight, kRampLength)};
  // The box is 1 thick and sits half of that lower, so its top face runs through the object's
  // origin. With the origin at half height, that face rises from road level to kRampHeight.
  slope->center = {0, -0.5f, 0};
  for (float kmh = 90; kmh <= 280; kmh += 19) {
    SCOPED_TRACE(kmh);
    startCar(kTopCar, kmh);
    driver->gas = 0.3f;
    float highest = 0, mostTilt = 0;
    watch(6, [&] {
      highest = std::max(highest, position().y);
      mostTilt = std::max(mostTilt, angleBetween(car.root->up(), kUp));
    });
    // Higher than a car merely standing on the lip, so it must really have left the ramp.
    EXPECT_GT(highest, kRampHeight + kCarRestHeight);
    EXPECT_LT(highest, 9);
    EXPECT_LT(mostTilt, 25);
    EXPECT_NEAR(position().y, kCarRestHeight, 0.02);
    EXPECT_NEAR(position().x, 0, 0.5);
    EXPECT_GT(speed(), 0.8f * kmh);
  }
}

TEST_P(Handling, ADragCarStandsStillLiftsItsNoseAndReachesEveryShiftMark) {
  saved::GameMode.set(6);
  for (const int index : {0, kTopCar}) {
    startCar(index, 0, vec3(0), CarRole::DragPlayer);
    WVB_CarControllerV3& drag = *car.controller;
    car.rigid->constraints = freeze::kPositionX | freeze::kRotationY;
    drag.automaticGear = false;
    drag.handbrakeInput = driver->gas = 1;
    drive(5);
    // Five seconds of full gas against the handbrake may raise the revs but must not move the car.
    EXPECT_LT(glm::distance(position(), kUp * kCarRestHeight), 0.01);
    EXPECT_GT(drag.engineRPM, 6000);

    drag.handbrakeInput = 0;
    // The wheelie centre of mass is what lets the nose rise under boost; the original one is put
    // back before the gears are tested.
    drag.COM = car.wheelieCOM;
    driver->boost = 2.5f;
    float mostTilt = 0;
    watch(1.5f, [&] { mostTilt = std::max(mostTilt, angleBetween(car.root->up(), kUp)); });
    EXPECT_GT(mostTilt, 2);
    EXPECT_LT(mostTilt, 25);

    drag.COM = car.orgCOM;
    driver->boost = 1;
    for (int gear = 1; gear < drag.totalGears; ++gear) {
      // Gives the revs time to fall after a shift, as otherwise those of the gear before could
      // meet the mark at once.
      drive(0.8f);
      EXPECT_LT(driveUntil([&] { return drag.engineRPM >= drag.reqRpm - 250; }, 10), 10) << "before gear " << gear;
      drag.startRoutine("ChangingGear", gear);
    }
  }
}

TEST_P(Handling, EachUpgradeMakesAMeasurableDifference) {
  // Each trial returns a cost, where less is better: time to 140, the inverse of top speed, the
  // inverse of sideways travel, and the speed left after braking. The last two set 44 units a
  // second directly, about 158 km/h.
  const std::function<float()> kTrials[kUpgradeTracks] = {
      [&] { return driver->gas = 1, driveUntil([&] { return speed() > 140; }, 20); },
      [&] { return driver->gas = 1, drive(15), 1 / speed(); },
      [&] { return driver->steer = 1, car.rigid->velocity.z = 44, drive(0.7f), 1 / position().x; },
      [&] { return driver->brake = 1, car.rigid->velocity.z = 44, drive(1.5f), speed(); },
  };
  for (int track = 0; track < kUpgradeTracks; ++track) {
    float before = INFINITY;
    for (int level = 1; level <= kUpgradeLevels; ++level) {
      CarSaveKeys(0).level(track).set(level);
      startCar(0, 40);
      const float cost = kTrials[track]();
      // Each level must cut the cost by more than 1%. A top speed of 200 costs 0.005, so the next
      // level has to exceed about 202. INFINITY lets the first level pass.
      EXPECT_LT(cost, before * 0.99f) << "track " << track << " level " << level;
      before = cost;
    }
    // Back to level 1, so that the next track is measured without this one's gain.
    CarSaveKeys(0).level(track).set(1);
  }
}

}  // namespace
}  // namespace cc
