/*
 * Follows whole runs through their turning points: the opening gate, pauses, crashes and revive
 * offers, won levels, the helicopter and fire wheel scenes, and the camera. Tests prepare saved
 * keys before the load that reads them, then call the handlers that the buttons would call and
 * step frames until a panel or flag appears. Waiting is measured in frames, not in game time, so
 * it also works while the time scale is zero. Saved keys and statics such as
 * Mode_Challenges::complete carry the state between the steps of a test.
 */
#include "core/car/car_controller.h"
#include "core/game_over_panel.h"
#include "core/game_play_handler.h"
#include "core/general.h"
#include "core/level_table.h"
#include "core/options_handler.h"
#include "core/saved_keys.h"
#include "core/scene_index.h"
#include "core/smooth_follow.h"
#include "core/tags.h"
#include "modes/challenges.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "support/bare_run.h"

namespace cc {
namespace {

class RunFlow : public BareRun {
 protected:
  // Steps one frame at a time and returns the time stepped, or 0 if the condition holds at once.
  // It gives up after 1000 frames without failing, so a caller has to check the result or the
  // condition itself.
  float secondsUntil(const std::function<bool()>& done) {
    int frames = 0;
    for (; !done() && frames < 1000; ++frames) runFrames();
    return frames * kFrame;
  }

  float secondsUntilOffer() {
    return secondsUntil([this] { return scene.gameOver->reviveDialog->activeSelf(); });
  }

  // Serves as a toggle: the fire wheel test finds time stopped after one call and makes a second
  // before it goes on.
  void pressPause() {
    scene.general->PauseButton();
    scene.options->ResumeGame();
  }
};

TEST_F(RunFlow, EachModeOpensItsGateInItsOwnTime) {
  for (const auto& [mode, seconds] : {std::pair{GameMode::Endless, 4}, {GameMode::Challenge, 9}, {GameMode::Drag, 0}}) {
    load(mode);
    EXPECT_NEAR(secondsUntil([this] { return car().canControl; }), seconds, 0.1f);
    EXPECT_TRUE(scene.controls->activeSelf());
  }
}

TEST_F(RunFlow, ADamagedSaveStillStartsARun) {
  // None of these four values is usable, and all are saved before start(), which must fall back to
  // a step of 0.02 s and the one-way mode. The word hunt pick-up then puts the bad word number to
  // use.
  saved::SELECTEDCAR.set(99);
  saved::DefaultFixedUpdate.set(-1);
  saved::SelectedModeIndex.set(7);
  saved::WordNo.set(7);
  start();
  pick(pickUp::kWordHunt);
  EXPECT_FLOAT_EQ(Time::fixedStep(), 0.02f);
  EXPECT_EQ(scene.handler->mode, QJ_GamePlayHandler::Mode::OneWay);
}

TEST_F(RunFlow, AWonChallengeLeadsToTheNextOnItsRoad) {
  // Winning 5 leads to 6 on road 1 and winning 6 to 7 on road 0, while 30 is the last and leads to
  // itself.
  for (const auto [won, next, road] : {std::array{5, 6, 1}, {6, 7, 0}, {30, 30, 1}}) {
    load(GameMode::Challenge);
    saved::CurrentLevel.set(won);
    Mode_Challenges::complete = true;
    scene.handler->RestartGame();
    EXPECT_EQ(saved::ChallengeNumber.get(), next);
    EXPECT_EQ(saved::SelectedModeIndex.get(), road);
    EXPECT_EQ(scene.handler->titleLabel->text, challengeLevel(next).challengeName);
  }
  // The reference turns null when its scene is torn down, which times the scene change after the
  // last restart.
  const Ref<Object> oldCanvas = scene.canvas;
  EXPECT_NEAR(secondsUntil([&] { return !oldCanvas; }), 3, 0.15f);
  EXPECT_EQ(scenes::activeIndex(), sceneIndex::kDay);
}

TEST_F(RunFlow, AWonFuelLevelMovesOnOnceAndLeavesTheChallengesAlone) {
  saved::fuelScene.set(1);
  saved::fuelNumber.set(2);
  saved::ChallengeNumber.set(20);
  // Were the win taken for a challenge, this 5 would move ChallengeNumber to 6; it must stay at
  // 20.
  saved::CurrentLevel.set(5);
  load(GameMode::Challenge);
  Mode_Challenges::complete = true;
  scene.handler->RestartGame();
  // A second press before the scene changes must not advance again: level 2 becomes 3, not 4.
  scene.handler->RestartGame();
  EXPECT_EQ(scene.handler->levelLabel->text, "Level 3");
  EXPECT_EQ(saved::fuelNumber.get(), 3);
  EXPECT_EQ(saved::ChallengeNumber.get(), 20);
  EXPECT_EQ(saved::SelectedModeIndex.get(), 0);
}

TEST_F(RunFlow, AWonLevelWithANumberOutOfRangeAnnouncesTheNearest) {
  struct Save {
    // Flag that selects the fuel or crash levels; null for the plain challenges, which are played
    // when neither flag is set.
    const SavedKey<int>* scene;
    const SavedKey<int>* number;
    int saved;
    const char* shown;
  };
  for (const Save& save : {Save{&saved::fuelScene, &saved::fuelNumber, 99, "Level 5"},
                           Save{&saved::crashScene, &saved::crashNumber, -3, "Level 1"},
                           Save{nullptr, &saved::ChallengeNumber, 99, "Level 30"}}) {
    // Both flags are cleared on each turn, or the row before would still choose the kind of level.
    saved::fuelScene.set(0);
    saved::crashScene.set(0);
    if (save.scene) save.scene->set(1);
    save.number->set(save.saved);
    saved::CurrentLevel.set(77);
    load(GameMode::Challenge);
    Mode_Challenges::complete = true;
    scene.handler->RestartGame();
    EXPECT_EQ(scene.handler->levelLabel->text, save.shown);
  }
  EXPECT_EQ(saved::ChallengeNumber.get(), 99);  // a level that no table holds changes nothing
}

TEST_F(RunFlow, OffersAreFreeThenPaidThriceThenFreeAgain) {
  saved::AWARDPOINTS.set(15);
  start();
  // Three paid revives at 5 coins use up the 15. The count stands at 4 after the first four offers
  // and stays there through the last two, which are free again.
  for (const bool paid : {false, true, true, true, false, false}) {
    crash();
    EXPECT_NEAR(secondsUntilOffer(), 3.83f, 0.15f);
    QJ_GameOverPanel& panel = *scene.gameOver;
    EXPECT_EQ(panel.ReviveCoin->activeSelf(), paid);
    EXPECT_NE(panel.freeReviveBtn->activeSelf(), paid);
    paid ? panel.DetectCoinOnRevive() : panel.FreeReviveBtnFunction();
    runFor(1.5f);
    EXPECT_EQ(player().livesCount, 10);
    EXPECT_TRUE(car().canControl && !player().gameOver && scene.controls->activeSelf());
  }
  EXPECT_EQ(saved::AWARDPOINTS.get(), 0);
  EXPECT_EQ(saved::ReviveCount.get(), 4);
}

TEST_F(RunFlow, AnOfferThatCannotBePaidRunsOutAndEndsTheRunOnce) {
  saved::AWARDPOINTS.set(4);
  // One revive already counted makes this offer a paid one, and 4 coins fall short of its price of
  // 5.
  saved::ReviveCount.set(1);
  start();
  int deaths = 0;
  QJ_PlayerHandler::OnPlayerDied.subscribe(scene.canvas, [&] { ++deaths; });
  crash();
  secondsUntilOffer();
  // A press during the offer must not hold its countdown; the death still arrives about 1.15 s
  // later.
  pressPause();
  scene.gameOver->DetectCoinOnRevive();
  EXPECT_EQ(scene.gameOver->revivePanelReasonTxt->text, "Coins Not Available");
  EXPECT_NEAR(secondsUntil([&] { return deaths > 0; }), 1.15f, 0.06f);

  // Once the run has ended, these late calls must neither report a second death nor revive the
  // car. Five seconds leave time for anything they might have started.
  player().OnGameOver();
  scene.gameOver->FreeReviveBtnFunction();
  scene.gameOver->ShowPanel();
  runFor(5);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(sent("TotalAds"), 1);
  EXPECT_EQ(sent("Revive_Total_Complete"), 0);
  EXPECT_EQ(saved::AWARDPOINTS.get(), 4);
}

TEST_F(RunFlow, ThreeSecondsInTheCircleDrawTheJammerWhoseHitIsAnArrest) {
  start();
  // Leaving the circle restarts the count. If stays added up, two of 2.8 s would make 5.6 s and
  // draw the jammer before the third turn's check.
  for (const float seconds : {2.8f, 2.8f, 3.1f}) {
    EXPECT_FALSE(player().HeliAttackBool);
    player().HeliStayBool = true;
    runFor(seconds);
    player().HeliStayBool = false;
    // The player needs a frame with the flag down to notice that the car has left.
    runFrames();
  }
  EXPECT_TRUE(player().HeliAttackBool);

  const Ref<Collider> jammer = placeObstacle(0, 1);
  jammer->isTrigger = true;
  jammer->object()->setTag(tags::kJammer);
  // An arrest brings the offer 3 s later than the 3.83 s of an ordinary crash.
  EXPECT_NEAR(secondsUntilOffer(), 6.83f, 0.2f);
  EXPECT_TRUE(scene.gameOver->CrashText.back()->isActiveAndEnabled());
  EXPECT_TRUE(player().ChildCar->child(0)->activeSelf());
}

TEST_F(RunFlow, TheHelicopterIntroWaitsOutAPauseAndGivesTimeBack) {
  start();
  SmoothFollow::HeliCutScene = true;
  runFor(4);
  pressPause();
  // Eight paused seconds would be enough to finish the intro if it ran on through the pause.
  runFor(8);
  EXPECT_FALSE(scene.options->PitDangerPanel->activeSelf());
  pressPause();
  runFor(1);
  pressPause();
  EXPECT_FALSE(scene.handler->paused);

  secondsUntil([this] { return scene.options->PitDangerPanel->activeSelf(); });
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_NEAR(scene.camera->object()->position().z - player().object()->position().z, 150, 1);
  // Held by reference, so the check at the end of the test reads the alpha of that moment, not
  // this one.
  const float& controlsShown = scene.controls->get<CanvasGroup>()->alpha;
  EXPECT_EQ(controlsShown, 0);  // a pause could not be had, so its button is not offered
  scene.options->OnPressNextPitButton();
  runFor(2.5f);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(saved::HeliCutScene.get(), 1);
  EXPECT_TRUE(scene.controls->activeSelf());
  EXPECT_EQ(controlsShown, 1);
}

TEST_F(RunFlow, TheFireWheelIsExplainedOnceAndItsPanelNeverEndsAPause) {
  start();
  pick(pickUp::kFireBoost);
  runFor(1);
  EXPECT_TRUE(scene.options->FireWheelPanel->activeSelf());
  scene.options->CompleteCutScene();
  // The pause begins after the panel was closed. Whatever the closing still has to do must leave
  // time stopped a second later.
  pressPause();
  runFor(1);
  EXPECT_EQ(Time::timeScale(), 0);

  pressPause();
  pick(pickUp::kFireBoost);
  runFor(1);
  EXPECT_FALSE(scene.options->FireWheelPanel->activeSelf());
}

TEST_F(RunFlow, TheCameraFliesInAtItsOwnPaceWhenTheGameIsFrozen) {
  load();
  // With game time at a standstill, a flight driven by scaled time would never arrive. The loop
  // would then return its limit and fail the comparison.
  Time::setTimeScale(0);
  const Object& camera = *scene.camera->object();
  const dvec3 target = findWithTag(tags::kCameraPoint)->precisePosition();
  // The point to reach is 8 behind the camera point, at a height of 7 and in line with the car.
  const dvec3 vantage{player().object()->position().x, 7, target.z - 8};
  EXPECT_LT(secondsUntil([&] { return glm::distance(camera.precisePosition(), vantage) < 0.01; }), 1.5f);
  EXPECT_NEAR(camera.localEulerAngles().x, 27, 0.01);
}

TEST_F(RunFlow, TheEndOfAFireWheelKeepsTheViewThatThePlayerChose) {
  start();
  scene.general->ChangeCamera();
  scene.general->ChangeCamera();
  ASSERT_EQ(SmoothFollow::firstCam, SmoothFollow::kRaisedView);
  int endings = 0;
  QJ_PlayerHandler::OnFireBoostOff.subscribe(scene.canvas, [&] { ++endings; });
  pick(pickUp::kFireBoost);
  runFor(1);
  scene.options->CompleteCutScene();
  // The returned time is ignored, so the assertion that follows is what catches a wait that ran
  // out.
  secondsUntil([&] { return endings > 0; });
  ASSERT_EQ(endings, 1);
  // Gives the camera time to settle, so that a return to another height would show.
  runFor(2);
  EXPECT_FLOAT_EQ(scene.follow->height, 2.3f);
  EXPECT_NEAR(scene.camera->object()->position().y - findWithTag(tags::kCameraPoint)->position().y, 2.3f, 0.1f);
}

// Around 30,000 neighbouring floats lie about 0.002 apart, more than the 0.001 allowed here
// between frames. The positions must therefore be kept and compared in double precision, or the
// car would appear to jitter.
TEST_F(RunFlow, TheCameraHoldsTheCarSteadyThirtyKilometresOut) {
  start();
  player().object()->translate({0, 0, 30'000});
  // The camera first has to catch up with the sudden move; the steadiness is measured after that.
  runFor(12);
  const auto gap = [this] { return player().object()->precisePosition() - scene.camera->object()->precisePosition(); };
  for (int frame = 0; frame < 40; ++frame) {
    const dvec3 before = gap();
    runFrames();
    ASSERT_LT(glm::distance(before, gap()), 0.001);
  }
  EXPECT_NEAR(gap().z, 6.9, 0.2);
  EXPECT_NEAR(scene.camera->object()->position().y, 2.2f, 0.2f);
}

}  // namespace
}  // namespace cc
