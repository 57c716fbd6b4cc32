/*
 * Checks the moving and optional parts of the roadside on a bare engine: road tiles, windmill
 * sails, a train, drifting scenery and decoration. Each test builds just the objects it needs,
 * runs frames and compares positions or rotations. Some steer the components through static state,
 * such as the player instance, the game over flag and the checkpoint events.
 */
#include <set>

#include "core/player_handler.h"
#include "core/smooth_follow.h"
#include "core/vram_get.h"
#include "garage/check_point.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "support/engine_test.h"
#include "world/road_pooling.h"
#include "world/scenery_motion.h"

namespace cc {
namespace {

using Scenery = EngineTest;

TEST_F(Scenery, RoadTilesSurroundTheCameraWhereverItGoes) {
  const Ref<Object> camera = newObject("Camera")->add<Camera>()->object();
  const Ref<QJ_RoadPooling> pool = newObject("Road")->add<QJ_RoadPooling>();
  std::array<int, 5> shown{};
  for (size_t i = 0; i < shown.size(); ++i) pool->tiles.push_back(newObject("Tile"));
  // Notes which road index each slot was last dressed with; a slot number outside the five would
  // throw.
  pool->dress = [&](int slot, int index, int) { shown.at(slot) = index; };

  // The middle tile is found by rounding down, so z = -1 belongs to tile -1 and not to 0. The leap
  // to 50'000 must replace all five tiles in a single frame.
  for (const auto& [z, middle] : {std::pair(0.f, 0), {49, 1}, {-1, -1}, {50'000, 1041}, {-500, -11}}) {
    camera->setPosition({0, 2, z});
    runFrames();
    // Five different indices in five slots also prove that no tile is shown twice, while the order
    // of the slots stays free.
    EXPECT_EQ(std::set(shown.begin(), shown.end()), (std::set{middle - 2, middle - 1, middle, middle + 1, middle + 2}));
    for (size_t slot = 0; slot < shown.size(); ++slot) {
      EXPECT_EQ(pool->tiles[slot]->position().z, float(shown[slot]) * pool->tileLength);
    }
  }
}

TEST_F(Scenery, SailsTurnAboutTheirHubAndTheTrainKeepsItsPace) {
  const Ref<Object> sails = newObject("Sails")->add<WindmillRotation>()->object();
  const Ref<Object> train = newObject("Train");
  // Nothing stands under the train, so gravity would pull it down.
  train->add<Rigidbody>()->useGravity = false;
  train->add<MoveTrain>();
  runFrames(4);
  const quat before = sails->rotation();
  const float start = train->position().z;
  runFor(1);
  EXPECT_NEAR(angleBetween(before, sails->rotation()), 120, 0.5);
  // The forward axis is the axle: it must keep its fixed heading while the sails turn around it.
  EXPECT_NEAR(angleBetween(sails->forward(), kForward), WindmillRotation::kYaw, 0.1);
  EXPECT_NEAR(train->position().z - start, 10, 0.1);
}

TEST_F(Scenery, DriftFollowsThePlayersSpeedAndStopsInThePitAndAtGameOver) {
  const Ref<Object> car = newObject("Car");
  car->setActive(false);
  QJ_PlayerHandler::instance = car->add<QJ_PlayerHandler>();
  QJ_PlayerHandler::instance->speed = 100;
  const Ref<Object> scenery = newObject("Scenery")->add<RoadsMovement>()->object();
  const auto driftInASecond = [&] {
    // Starting from zero each time makes every result the drift of one second alone, not a running
    // total.
    scenery->setPosition(vec3(0));
    runFor(1);
    return scenery->position().z;
  };
  EXPECT_NEAR(driftInASecond(), -25, 0.01);
  CheckPoint::checkpointstart.raise();
  EXPECT_EQ(driftInASecond(), 0);
  CheckPoint::checkpointend.raise();
  // Seeing the drift resume first shows that the zero below comes from game over and not from the
  // pit.
  EXPECT_NEAR(driftInASecond(), -25, 0.01);
  SmoothFollow::gameOver = true;
  EXPECT_EQ(driftInASecond(), 0);
}

TEST_F(Scenery, DecorationIsDroppedOnlyOnALowEndDevice) {
  for (const bool lowEnd : {false, true}) {
    VRamGet::LowEndDevice = lowEnd;
    const Ref<Object> decoration = newObject("Decoration")->add<autoWvbDisable>()->object();
    runFrames();
    EXPECT_EQ(decoration->activeSelf(), !lowEnd);
  }
}

}  // namespace
}  // namespace cc
