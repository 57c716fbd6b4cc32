/*
 * Plays scripted drives in the day scene and checks the car, the camera, the pause menu and the
 * revive offer. Each test calls startRun, then alternates run commands or injected keys with
 * readings from state(), often comparing a reading with one taken earlier in the same run. Saved
 * control settings go in before startRun, while NoS and collisionOccured are set on the live run
 * once it is up.
 */
#include "core/car/car_controller.h"
#include "core/car/car_settings.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "platform/input/injection.h"
#include "platform/render/camera.h"
#include "playtest/road.h"
#include "services/service_table.h"
#include "support/journey.h"

namespace cc {
namespace {

class Driving : public Journey {
 protected:
  // The on-screen steering button is the sign that the run is ready, so tests that touch the
  // player handler's instance do so only after this.
  void startRun() { run("load 1; set int GameMode 1; load 3; until visible run.left; wait 0.3"); }
  float player(const char* field) { return state()["player"][field]; }

  // Call it after startRun: the "Traffic" object is used without a check, and the loop reaches
  // only the cars present at that moment.
  static void clearTheRoad() {
    findObject("Traffic")->setActive(false);
    for (const auto& car : playtest::road::traffic()) car.root->setActive(false);
  }
};

TEST_F(Driving, ButtonsSteerBrakeAndBoostTheCar) {
  saved::AccType.set(0);
  startRun();
  run("press run.right; wait 0.6; release run.right; wait 0.5");
  EXPECT_GT(player("x"), 1);

  // A known charge makes the check exact: the hold must burn more than 10 of the 50 to fall below
  // 40.
  QJ_PlayerHandler::instance->carController->NoS = 50;
  run("press run.nos; wait 1.5; release run.nos");
  EXPECT_LT(player("nos"), 40);
  const float boosted = player("speed");
  run("press run.brake; wait 1; release run.brake");
  EXPECT_LT(player("speed"), boosted - 20);

  std::vector<float> heights;
  // heights[0] is the view after the first tap, not the one the run began with. The fourth tap
  // comes round to the main camera, so heights[3] is the usual driving height.
  for (int view = 0; view < 4; ++view) {
    run("tap run.camera; wait 1.2");
    heights.push_back(Camera::showing()->object()->position().y);
  }
  EXPECT_EQ(heights[0], 7);
  EXPECT_GT(heights[1], heights[3] + 0.5f);
  EXPECT_LT(heights[2], 1.5f);
  EXPECT_EQ(Camera::showing(), Camera::main());
}

TEST_F(Driving, TheRoadsEdgeAndTheFireWheelOverruleTheButtons) {
  saved::AccType.set(1);
  startRun();
  clearTheRoad();  // a car caught up in the right lane would slow it down as surely as the barrier
  run("press run.gas; press run.right; wait 4");
  EXPECT_GT(player("speed"), 60);  // not grinding along the barrier

  // Both buttons are let go before the wheel is placed, so the gas button cannot account for the
  // higher speed.
  run("release run.gas; release run.right; place FireBoost 0 12; wait 3");
  EXPECT_GT(player("speed"), 110);
}

TEST_F(Driving, TheKeysWorkTheOnScreenControls) {
  saved::AccType.set(1);
  startRun();
  const float x = player("x");
  QJ_PlayerHandler::instance->carController->NoS = 50;
  // W, Space and H stay down for the full 1.6 seconds while D is lifted after 0.6, so the car
  // steers only briefly but boosts throughout.
  for (const Key key : {Key::W, Key::D, Key::Space, Key::H}) input::inject::keyDown(key);
  run("wait 0.6");
  input::inject::keyUp(Key::D);
  run("wait 1");
  EXPECT_GT(player("x"), x + 1);
  EXPECT_LT(player("nos"), 40);
  EXPECT_TRUE(QJ_PlayerHandler::instance->carController->highBeamHeadLightsOn);
  // The remaining keys come up before the brake is measured, so that gas and boost do not work
  // against S.
  for (const Key key : {Key::W, Key::Space, Key::H}) input::inject::keyUp(key);

  const float speed = player("speed");
  input::inject::keyDown(Key::S);
  run("wait 1");
  input::inject::keyUp(Key::S);
  EXPECT_LT(player("speed"), speed - 20);
  const float height = Camera::showing()->object()->position().y;
  run("key c; wait 1");
  EXPECT_NE(Camera::showing()->object()->position().y, height);
}

TEST_F(Driving, ThePauseMenuHoldsTheRunChangesTheControlsAndLeadsOut) {
  startRun();
  run("key back; wait 0.5");
  // Taken before the menu answers to taps and compared after the whole visit to the options, so
  // the car must already stand still half a second after the key.
  const float z = player("z");
  EXPECT_FALSE(canTap("pause.resume"));
  WVB_Settings& steering = WVB_Settings::Instance();
  // Wheel steering is switched on by hand so that finding it off below proves that choosing tilt
  // cleared it.
  steering.useSteeringWheelForSteering = true;
  run("until visible pause.options; tap pause.options; wait 0.4; tap pause.tilt; tap pause.pedal; tap pause.back");
  EXPECT_EQ(player("z"), z);
  EXPECT_TRUE(steering.useAccelerometerForSteering);
  EXPECT_FALSE(steering.useSteeringWheelForSteering) << "the controls were told of the change";

  run("tap pause.resume; wait 0.5");
  EXPECT_EQ(state()["timeScale"], 0.2);
  EXPECT_FALSE(canTap("run.left"));
  // A negative tilt steers left, so x passing -1 shows that the choice made in the menu reached
  // the car.
  run("press run.gas; tilt -0.5; wait 1.2; release run.gas; tilt 0");
  EXPECT_EQ(state()["timeScale"], 1);
  EXPECT_LT(player("x"), -1);

  // Scene 2 is awaited first because the run being left is itself scene 3, and waiting for 3 alone
  // could end before the restart began.
  run("tap run.pause; until visible pause.restart; tap pause.restart; until scene 2; until scene 3");
  run("until visible run.pause; tap run.pause; until visible pause.menu; tap pause.menu; until scene 1");
  EXPECT_EQ(state()["timeScale"], 1);
}

TEST_F(Driving, ThePausesQuitPromptDrivesOnOrClosesTheGame) {
  startRun();
  EXPECT_FALSE(sent("Scene_MainMenu").empty());
  EXPECT_EQ(sent("Scene_Day").size(), 1u) << "each scene reports itself as it starts";
  run("tap run.pause; until visible pause.quit; tap pause.quit; wait 0.3");
  EXPECT_FALSE(canTap("pause.resume"));
  const float z = player("z");
  // From the quit prompt the back key returns to driving, not to the pause menu beneath it.
  run("key back; wait 4");
  EXPECT_FALSE(canTap("pause.resume")) << "the back key stays in the run";
  EXPECT_EQ(state()["timeScale"], 1);
  EXPECT_GT(player("z"), z);

  run("tap run.pause; until visible pause.link; tap pause.link");
  const auto links = run("events")["links"];
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0], serviceTable().storeLink);

  run("tap pause.quit; until visible quit.no; tap quit.no");
  EXPECT_FALSE(engine().quitRequested());
  run("until visible run.pause 5; tap run.pause; until visible pause.quit; tap pause.quit; until visible quit.yes");
  run("tap quit.yes");
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(Driving, ALostFocusPausesTheRunWhereThePauseButtonCould) {
  startRun();
  run("focus off; wait 0.5; focus on; until visible pause.resume 5; wait 0.5");
  const float z = player("z");
  run("wait 1");
  EXPECT_EQ(player("z"), z);
  run("tap pause.resume; wait 1");
  EXPECT_GT(player("z"), z);

  // Raising the flag stands in for a real crash. With the offer up, losing the focus must leave it
  // open to taps instead of covering it with the pause menu.
  QJ_PlayerHandler::collisionOccured = true;
  run("until visible revive.ad; focus off; wait 0.5; focus on; wait 0.5");
  EXPECT_TRUE(canTap("revive.ad"));
}

TEST_F(Driving, TheReviveOfferOutlastsItsAdAndAnswersToEnter) {
  startRun();
  const auto bust = [this] {
    QJ_PlayerHandler::collisionOccured = true;
    run("until visible revive.ad");
  };
  bust();
  run("tap revive.ad; wait 7");
  EXPECT_EQ(sent("Revive_Rewarded_Complete").size(), 1u);
  EXPECT_TRUE(canTap("run.left"));

  // The second offer is paid from these 5 points, which must all be gone once Enter has accepted
  // it.
  saved::AWARDPOINTS.set(5);
  bust();
  run("tap revive.ad");
  EXPECT_TRUE(shows("SORRY! AD not available at this time"));
  run("key enter; wait 2");
  EXPECT_EQ(saved::AWARDPOINTS.get(), 0);
  EXPECT_TRUE(canTap("run.left"));
}

}  // namespace
}  // namespace cc
