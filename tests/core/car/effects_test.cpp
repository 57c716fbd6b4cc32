/*
 * Runs the player's car in a real run and checks that its flames, smoke, lamps and skid marks
 * follow the buttons, the speed and the gear. The helpers look the effects up afresh under the
 * player's object on each call, so they also work after another load. Effects fade in and out, so
 * the tests let time run on after a change before they read an intensity.
 */
#include "core/car/car_controller.h"
#include "core/car/car_lights.h"
#include "core/car/exhaust.h"
#include "core/car/wheel.h"
#include "core/general.h"
#include "core/mobile_buttons.h"
#include "core/saved_keys.h"
#include "core/ui_controller.h"
#include "platform/render/lighting.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "support/bare_run.h"

namespace cc {
namespace {

// The player's car in a run, worked by its on-screen buttons.
class CarEffects : public BareRun {
 protected:
  std::vector<Ref<WVB_Exhaust>> exhausts() const { return player().object()->getAllInChildren<WVB_Exhaust>(); }

  // The brightest exhaust decides, so a low reading means that all of them are dark.
  float flame() const {
    float brightest = 0;
    for (const auto& exhaust : exhausts()) brightest = std::max(brightest, exhaust->flameLight.front()->intensity);
    return brightest;
  }

  // The jets burn only on exhausts that leave no streaks.
  bool jetsBurn() const {
    return std::ranges::all_of(exhausts(), [](const auto& exhaust) { return exhaust->FlameNew2->isPlaying(); });
  }

  float lamp(WVB_Light::LightType type) const {
    for (const auto& light : player().object()->getAllInChildren<WVB_Light>()) {
      if (light->lightType == type) return light->get<Light>()->intensity;
    }
    // No lamp of this type was found; -1 cannot be mistaken for a lamp that is off, which reads 0.
    return -1;
  }

  // A press lasts until hold is called again with false, so a test can run time in between.
  void hold(Ref<WVB_UIController> button, bool held = true) const { button->OnPress(held); }
};

TEST_F(CarEffects, FlamesWaitOnTheStartLineAndThenBurnOnlyWithTheNos) {
  load();
  runFor(1.5f);
  EXPECT_GT(flame(), 1);
  while (!player().gameStarted()) runFrames();
  runFor(1.5f);
  EXPECT_LT(flame(), 0.05);

  car().NoS = 50;
  hold(scene.buttons->NOSButton);
  runFor(1);
  EXPECT_GT(flame(), 1);
  EXPECT_TRUE(jetsBurn());
  hold(scene.buttons->NOSButton, false);
  runFor(1.5f);
  EXPECT_LT(flame(), 0.05);
  EXPECT_FALSE(jetsBurn());
}

TEST_F(CarEffects, SmokeOnlyBelowTheChaseSpeed) {
  start();
  // The limit is static and is set after start; 60 and 100 lie on either side of it.
  General::policeChaseSpeed = 80;
  drive(60, 0.5f);
  for (const auto& exhaust : exhausts()) EXPECT_TRUE(exhaust->particle->emitting);
  drive(100, 0.5f);
  for (const auto& exhaust : exhausts()) EXPECT_FALSE(exhaust->particle->emitting);
}

TEST_F(CarEffects, TheLampsAndTheSkidsAnswerTheButtons) {
  using enum WVB_Light::LightType;
  start();
  drive(130, 0.5f);
  EXPECT_NEAR(lamp(BrakeLight), 0, 0.01);
  hold(scene.buttons->brakeButton);
  runFor(0.5f);
  EXPECT_NEAR(lamp(BrakeLight), 1, 0.01);
  for (const Ref<WVB_WheelCollider>& wheel : {car().RearLeftWheelCollider, car().RearRightWheelCollider}) {
    EXPECT_TRUE(wheel->skidMark->emitting);
  }
  hold(scene.buttons->brakeButton, false);
  runFor(0.5f);
  EXPECT_NEAR(lamp(BrakeLight), 0, 0.01);
  EXPECT_FALSE(car().RearLeftWheelCollider->skidMark->emitting);

  hold(scene.buttons->headLightsButton);
  runFor(0.5f);
  EXPECT_NEAR(lamp(HeadLight), 1, 0.01);
  hold(scene.buttons->headLightsButton, false);
  runFor(0.5f);
  EXPECT_NEAR(lamp(HeadLight), 0, 0.01);
}

TEST_F(CarEffects, AGearChangeFlashesTheExhaustExceptInADragRace) {
  start();
  const Ref<WVB_ChangeGear> flash = player().object()->getInChildren<WVB_ChangeGear>();
  float brightest = 0;
  // The flash is short, so its peak is sampled after every frame. The cap of 400 frames ends the
  // loop if third gear is never reached.
  for (int frame = 0; frame < 400 && car().currentGear < 3; ++frame) {
    runFrames();
    brightest = std::max(brightest, flash->flameLight.front()->intensity);
  }
  EXPECT_GT(brightest, 1);
  runFor(1);
  EXPECT_LT(flash->flameLight.front()->intensity, 0.05);

  load(GameMode::Drag);
  runFrames(2);
  // In a drag race the component itself is absent, not just dark.
  EXPECT_FALSE(player().object()->getInChildren<WVB_ChangeGear>());
}

}  // namespace
}  // namespace cc
