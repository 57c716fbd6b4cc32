/*
 * Puts one car at a time on a test track and checks how its controls, NOS, damage, sounds, bodies
 * and shield answer to pedals, pick-ups, crashes and events. A test starts a car, writes to the
 * driver's pedals or raises a static event, and then lets time pass with drive before it reads the
 * result. A saved value is written before the call that is meant to see it: the game mode before
 * startCar, the first-run flag before the shield event. Because handler events and flags are
 * static, they reach the car without a reference to it.
 */
#include "core/car/car_damage.h"
#include "core/car/engine_sound.h"
#include "core/car/wheel.h"
#include "core/options_handler.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "garage/car_save_keys.h"
#include "garage/car_table.h"
#include "garage/check_point.h"
#include "platform/input/injection.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_track.h"
#include "world/car_modifier.h"

namespace cc {
namespace {

class Car : public TestTrack {
 protected:
  Ref<AudioSource> sound(const char* name) const { return car.root->find(name)->get<AudioSource>(); }

  // Only layers that are playing count, so a stopped layer that still has a volume adds nothing
  // and a fully stopped engine gives exactly 0.
  float engineLoudness() const {
    float sum = 0;
    for (const auto& layer : car.root->getInChildren<VorantEngineSound>()->layers) {
      if (layer.source->isPlaying()) sum += layer.source->volume;
    }
    return sum;
  }
};

TEST_F(Car, NosBurnsUnderThrottleAndRegrowsOnlyInRaces) {
  // Each pair holds a game mode and the NOS expected to grow back while none is burning.
  for (const auto& [mode, regrowth] : {std::pair(1, 0), {2, 0}, {6, 0}, {7, 10}, {8, 10}}) {
    SCOPED_TRACE(mode);
    saved::GameMode.set(mode);
    startCar(0, 165);
    drive(1.5f);
    // The reference stays bound to the controller's own field, so the later checks read the live
    // tank and assigning to nos refills it.
    float& nos = car.controller->NoS = 40;
    driver->boost = 2.5f;
    driver->gas = 0.7f;
    drive(1);
    // At 0.7 gas only mode 6 burns, from 40 to 25. Modes 1 and 2 stay at 40, and modes 7 and 8
    // regrow to 50.
    EXPECT_NEAR(nos, mode == 6 ? 25 : 40 + regrowth, 1);

    nos = 40;
    driver->gas = 1;
    drive(1);
    EXPECT_NEAR(nos, 25, 1);
    driver->boost = 1;
    drive(4);
    // Regrowth is compared as an amount, not as a rate: the same 10 is expected after one second
    // above and after four seconds here, so modes 7 and 8 end near 35 and the others near 25.
    EXPECT_NEAR(nos, 25 + regrowth, 1.5);
  }
}

TEST_F(Car, WithTheKeyboardTypeItReadsTheKeysItself) {
  WVB_Settings::Instance().controllerType = WVB_Settings::ControllerType::Keyboard;
  startCar(0, 100);
  // With the driver gone, the inputs checked below have to come from the injected keys.
  destroy(driver);
  const WVB_CarControllerV3& controller = *car.controller;
  const float nos = controller.NoS;
  for (const Key key : {Key::Up, Key::Right, Key::Space, Key::H, Key::L}) input::inject::keyDown(key);
  drive(0.1f);
  // L is let go early while the other four keys stay down, yet both light flags must be on at the
  // end, so neither may depend on L being held.
  input::inject::keyUp(Key::L);
  drive(0.5f);
  EXPECT_EQ(controller.gasInput, 1);
  EXPECT_EQ(controller.steerInput, 1);
  EXPECT_EQ(controller.boostInput, 2.5);
  EXPECT_TRUE(controller.highBeamHeadLightsOn && controller.lowBeamHeadLightsOn);
  EXPECT_GT(position().x, 2);
  // Full throttle burned 15 a second in the NOS test, so 0.6 s should use about 9. Asking for 7
  // leaves some room.
  EXPECT_LT(controller.NoS, nos - 7);
}

TEST_F(Car, AtAStandstillWithNoLeastSpeedEveryInputStaysANumber) {
  saved::GameMode.set(6);  // a drag race has no least speed
  startCar(0, 0, vec3(0), CarRole::DragPlayer);
  WVB_CarControllerV3& controller = *car.controller;
  controller.steerAngleSensitivityAdjuster = true;
  car.root->setEulerAngles({0, 20, 0});   // askew, so that the steering correction has work to do
  car.rigid->constraints = freeze::kAll;  // held on the start line, at no speed at all
  driver->steer = 1;
  drive(1);
  // A division by a speed of zero gives NaN or infinity, and isfinite rejects both. The list
  // follows the values from the inputs through the engine to the body, where one bad number would
  // spoil the position as well.
  for (const float value :
       {controller.steerInput, controller._steerInput(), controller._gasInput(), controller._brakeInput(),
        controller.engineRPM, car.rigid->velocity.x, car.rigid->angularVelocity.y, position().x}) {
    EXPECT_TRUE(std::isfinite(value));
  }
}

TEST_F(Car, PickUpsTopUpTheTankToItsCapacity) {
  startCar(0, 50);
  WVB_CarControllerV3& tank = *car.controller;
  struct Pick {
    float before;
    bool golden;
    float after, goldenAfter;
  };
  // A plain pick-up adds 38 up to a cap of 75: 20 becomes 58, while 40 would become 78 and stops
  // at 75. A golden one fills both tanks from 10, but gives no golden NOS when the tank is already
  // full.
  for (const Pick& pick : {Pick{20, false, 58, 0}, Pick{40, false, 75, 0}, Pick{75, false, 75, 0},
                           Pick{10, true, 75, 75}, Pick{75, true, 75, 0}}) {
    tank.NoS = pick.before;
    tank.GNoS = 0;
    pick.golden ? tank.GNosPick() : tank.NosPick();
    EXPECT_EQ(tank.NoS, pick.after);
    EXPECT_EQ(tank.GNoS, pick.goldenAfter);
  }
}

TEST_F(Car, GoldenNosFillsTheTankAndARacerDoesNotTarnishIt) {
  startCar(0, 50);
  instantiate([] { return buildRaceCar(1, CarRole::Racer, racerLiveries()[0]).root; }, vec3(5, kCarRestHeight, 0));
  car.controller->NoS = 10;
  car.controller->GNosPick();
  // The flag is static, so the racer built 5 units to the side shares it with the player. The
  // short drive gives the racer time to act on it before the check.
  QJ_PlayerHandler::GoldenNOS = true;
  drive(0.2f);
  EXPECT_EQ(car.controller->GNoS, 75);
  EXPECT_TRUE(QJ_PlayerHandler::GoldenNOS);
  driver->gas = 1;
  driver->boost = 2.5f;
  drive(6);
  EXPECT_FALSE(QJ_PlayerHandler::GoldenNOS);
}

TEST_F(Car, TheEdgeLimitAndTheFireBoostReachTheWheelsAndTheBrakeCannotStopIt) {
  startCar(0, 100, {5.7f, 0, 0});
  driver->steer = 1;
  QJ_PlayerHandler::OnFireBoostPicked.raise({});
  drive(3);
  // Steering is held hard over for the whole three seconds, so an unchanged x shows the limit at
  // work and not a lack of input.
  EXPECT_NEAR(position().x, 5.7, 0.05);
  EXPECT_GT(speed(), 120);

  QJ_PlayerHandler::OnFireBoostOff.raise();
  driver->brake = 1;
  drive(8);
  // Eight seconds of full brake must settle at minimumSpeed, not at zero.
  EXPECT_NEAR(speed(), car.controller->minimumSpeed, 5);
}

TEST_F(Car, ACrashDentsItsOwnBodyWithinTheLimitAndARepairUndoesIt) {
  startCar(0, 150);
  const Ref<MeshRenderer> body = car.body->looks.body;
  const MeshPtr shared = body->mesh;
  // Compares the current mesh with the one held before the crash, vertex by vertex, so both need
  // the same vertex order. It relies on a dent replacing body->mesh with a copy: if the shared
  // mesh itself were bent, both sides would match and the depth would read 0.
  const auto deepestDent = [&] {
    float deepest = 0;
    for (size_t i = 0; i < shared->vertices.size(); ++i) {
      deepest = std::max(deepest, glm::distance(shared->vertices[i].position, body->mesh->vertices[i].position));
    }
    return deepest;
  };
  const Ref<Object> wall = newObject("Wall");
  wall->setPosition({0, 0, 20});
  wall->add<Collider>()->size = {20, 5, 1};
  drive(1);
  CarDamage& damage = *car.controller->damage;
  EXPECT_GT(deepestDent(), 0.05);
  EXPECT_LE(deepestDent(), damage.maximumDamage + 1e-4);

  // The wall has to go before the repair, or the car could go on hitting it and be dented anew.
  destroy(wall);
  damage.repairNow = true;
  drive(4);
  EXPECT_TRUE(damage.repaired);
  EXPECT_LT(deepestDent(), 0.003);
}

TEST_F(Car, ALandingFlatOnItsUndersideDentsNothingAndAFallIsCaughtLevel) {
  startCar(0, 50);
  const Ref<MeshRenderer> body = car.body->looks.body;
  const MeshPtr sound = body->mesh;
  const vec3 underneath = car.root->position();
  car.controller->damage->takeHit({.relativeVelocity = {0, -40, 0}, .contacts = {{underneath, kUp}}}, 5);
  EXPECT_EQ(body->mesh, sound);  // a dent would work on a copy of its own

  car.root->setPosition({2, -2, 40});
  car.root->setEulerAngles({10, 30, -20});
  // A single frame must be enough to lift and level the car. Pitch and roll are cleared, but the
  // heading of 30 degrees is kept.
  drive(frame);
  EXPECT_GT(car.root->position().y, 0.5);  // back above the road, 3 higher
  EXPECT_LT(car.root->position().y, 2);
  EXPECT_NEAR(angleBetween(car.root->up(), kUp), 0, 0.5);
  EXPECT_NEAR(deltaAngle(0, car.root->eulerAngles().y), 30, 0.5);
}

TEST_F(Car, ItIsSilentInThePitLaneAndDrivesOutInAnotherBody) {
  startCar(2, 100);
  car.controller->highBeamHeadLightsOn = true;
  drive(2);
  EXPECT_TRUE(sound("Horn/Siren Sound AudioSource")->isPlaying());
  EXPECT_GT(engineLoudness(), 0.5);

  // The wreck ends only after the pit stop has begun, so its end must not bring the sounds back.
  QJ_PlayerHandler::OnWreck.raise({}, true);
  CheckPoint::insideCheckPoint = true;
  CheckPoint::checkpointstart.raise();
  QJ_PlayerHandler::OnWreckOff.raise();
  drive(0.1f);
  EXPECT_FALSE(sound("Horn/Siren Sound AudioSource")->isPlaying());
  EXPECT_EQ(engineLoudness(), 0);

  // This is a copy of the list, so the comparison at the end shows that a second pit stop neither
  // rebuilds nor reorders the bodies.
  const std::vector<Ref<BodyEffects>> bodies = car.modifier->playerCarsTemp;
  ASSERT_EQ(std::ssize(bodies), kGarageCars);
  for (int index = 0; index < kGarageCars; ++index) EXPECT_EQ(bodies[index]->object()->activeSelf(), index == 2);
  bodies[7]->object()->setActive(true);
  car.modifier->wearBody(7);
  CheckPoint::checkpointend.raise();
  drive(0.1f);
  EXPECT_GT(engineLoudness(), 0.5);
  // A turned spinner proves that the controller now drives the wheels of body 7.
  EXPECT_NE(bodies[7]->looks.wheels[0].spinner->localRotation(), kNoRotation);
  CheckPoint::checkpointstart.raise();
  EXPECT_EQ(car.modifier->playerCarsTemp, bodies);
}

TEST_F(Car, ARacerTrailsThePlayersTopSpeedExceptInARace) {
  saved::SELECTEDCAR.set(3);
  CarSaveKeys(3).level(1).set(3);
  // Levels count from 1 and the table from 0, so level 3 reads topSpeed[2]. The racer is car 5,
  // yet it is measured against the saved selection, car 3.
  const float players = carTable().cars[3].topSpeed[2];
  startCar(5, 30, vec3(0), CarRole::Racer);
  const auto race = [&](float seconds) {
    QJ_OptionsHandler::OnRaceAccept.raise(car.root);
    QJ_OptionsHandler::OnRaceStart.raise(car.root);
    drive(seconds);
    // The top speed is read before OnRaceEnd, because the end of the race puts the larger gap of
    // 30 back.
    const float topSpeed = car.controller->maxspeed;
    QJ_OptionsHandler::OnRaceEnd.raise("Player");
    return topSpeed;
  };
  driver->gas = 1;
  EXPECT_EQ(race(0.5f), players - 30);  // over before top gear
  EXPECT_EQ(race(12), players - 10);
  drive(1);
  EXPECT_EQ(car.controller->maxspeed, players - 30);
}

TEST_F(Car, AShieldBlinksOnlyInItsLastTwoSecondsAndNeverInTheFirstRun) {
  startCar(0, 50);
  const auto hidden = [&] { return !car.body->looks.shield->activeSelf(); };
  // driveUntil gives up at 15 s, so a result of 15 means the shield never blinked. The row for 13
  // is repeated to show that a second shield starts its time afresh.
  for (const auto& [firstRunOver, blinksAt] : {std::pair(0, 15), {1, 13}, {1, 13}}) {
    saved::FirstTimrPickUp.set(firstRunOver);
    QJ_PlayerHandler::OnShieldPicked.raise({});
    EXPECT_NEAR(driveUntil(hidden, 15), blinksAt, 0.3);
    QJ_PlayerHandler::OnShieldOff.raise();
    EXPECT_TRUE(hidden());
  }
}

}  // namespace
}  // namespace cc
