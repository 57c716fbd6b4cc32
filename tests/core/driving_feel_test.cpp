#include "core/car/car_controller.h"
#include "core/game_play_handler.h"
#include "core/saved_keys.h"
#include "garage/car_save_keys.h"
#include "garage/car_table.h"
#include "platform/render/camera.h"
#include "support/bare_run.h"
#include "support/tiers.h"

namespace cc {
namespace {

// The real car with its real controls, at each tier's step and frame rate.
class Feel : public BareRun, public testing::WithParamInterface<Tier> {
 protected:
  Feel() { saved::DefaultFixedUpdate.set(GetParam().step); }

  void runFor(float seconds) { BareRun::runFor(seconds, GetParam().frame()); }

  // The seconds until `done`, or `limit`.
  float secondsUntil(const std::function<bool()>& done, float limit) {
    float seconds = 0;
    for (; seconds < limit && !done(); seconds += GetParam().frame()) runFrames(1, GetParam().frame());
    return seconds;
  }

  void startOn(GameMode mode = GameMode::Endless) {
    load(mode);
    secondsUntil([this] { return player().gameStarted(); }, 10);
  }
};

INSTANTIATE_TEST_SUITE_P(Tiers, Feel, kEveryTier);

TEST_P(Feel, EveryCarClimbsToItsTopSpeedOnTheAutomaticThrottleWithoutHunting) {
  saved::AccType.set(0);
  for (int trial = 0; trial < 2 * kGarageCars; ++trial) {
    const int index = trial / 2;
    const int level = trial % 2 ? kUpgradeLevels : 1;
    SCOPED_TRACE(testing::Message() << "car " << index << " upgraded to " << level);
    saved::SELECTEDCAR.set(index);
    for (const int track : {0, 1}) CarSaveKeys(index).level(track).set(level);  // the engine and the gears
    startOn();
    // The car has rolled through the countdown at its start speed, and every shift from there is upward.
    EXPECT_NEAR(car().speed, scene.handler->minimumSpeed / 1.75f * 3.6f, 0.5f);
    int gear = car().currentGear;
    EXPECT_EQ(gear, 1);
    const float seconds = secondsUntil(
        [&] {
          EXPECT_GE(car().currentGear, gear);
          gear = car().currentGear;
          return car().speed >= 0.97f * car().maxspeed;
        },
        25);
    EXPECT_LT(seconds, 18);
    EXPECT_TRUE(car().inTopGear());
  }
}

TEST_P(Feel, HandsOffItHoldsItsLineForAMinute) {
  saved::AccType.set(0);
  startOn();
  player().object()->translate({0, 0, 30'000});
  runFor(1);
  const float x = player().object()->position().x;
  float mostDrift = 0, mostYaw = 0;
  for (float left = 60; left > 0; left -= GetParam().frame()) {
    runFrames(1, GetParam().frame());
    mostDrift = std::max(mostDrift, std::abs(player().object()->position().x - x));
    mostYaw = std::max(mostYaw, std::abs(deltaAngle(0, player().object()->eulerAngles().y)));
  }
  EXPECT_LT(mostDrift, 0.01);
  EXPECT_LT(mostYaw, 0.05);
  EXPECT_GT(car().speed, 0.97f * car().maxspeed);
}

// Judder shows as a frame whose motion differs from the last one's by much more than a smooth change would.
TEST_P(Feel, TheCarAndItsCameraMoveEvenlyFromTheStartToThirtyKilometresOut) {
  load();
  const Object& camera = *scene.camera->object();
  const auto watch = [&](const char* when, float seconds) {
    SCOPED_TRACE(when);
    dvec3 car = player().object()->precisePosition();
    dvec3 gap = car - camera.precisePosition();
    dvec3 lastAdvance{NAN}, lastDrift{NAN};
    for (float left = seconds; left > 0; left -= GetParam().frame()) {
      runFrames(1, GetParam().frame());
      const dvec3 advance =
          player().object()->precisePosition() - std::exchange(car, player().object()->precisePosition());
      const dvec3 drift = car - camera.precisePosition() - std::exchange(gap, car - camera.precisePosition());
      if (!std::isnan(lastAdvance.z)) {
        ASSERT_LT(glm::distance(advance, lastAdvance), 0.04 * glm::length(advance) + 0.002);
        ASSERT_LT(glm::distance(drift, lastDrift), 0.15 * glm::length(drift) + 0.002);
      }
      lastAdvance = advance;
      lastDrift = drift;
    }
  };
  runFor(1.5f);  // the fly-in reaches its vantage point, straight behind the car
  EXPECT_NEAR(camera.position().x, player().object()->position().x, 0.05);
  watch("in the countdown, through the start and after it", 5);
  EXPECT_TRUE(player().gameStarted());
  player().object()->translate({0, 0, 30'000});
  runFor(8);
  watch("far out", 3);
}

}  // namespace
}  // namespace cc
