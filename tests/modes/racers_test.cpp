/*
 * Plays through the rules for computer-driven racers: when one invites the player, when the player
 * can challenge one, how wins are counted and how a racer drives among obstacles. The tests start
 * a game, place racers with placeRacer at a distance from the player, let time run, then read the
 * racer, the options handler or the events sent. Where the distance has to stay as placed,
 * holdStill pins both cars first. start has to come before placement, because positions are taken
 * from the player's car.
 */
#include "content/prefabs/racer_car.h"
#include "core/car/car_controller.h"
#include "core/general.h"
#include "core/options_handler.h"
#include "modes/ai_car_controller.h"
#include "modes/ai_handler.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/bare_run.h"

namespace cc {
namespace {

class Racers : public BareRun {
 protected:
  // A racer that far ahead of the player, in the lane beside it, already settled on the road unless `settling`.
  Ref<QJ_AIHandler> placeRacer(float ahead, int livery = 0, float x = -1.9f, bool settling = false) {
    // x is a place on the road, while ahead counts from the player, so the player's own x is
    // cancelled out. With the player at x = 1.9 the default gives an offset of -3.8 and the racer
    // lands at -1.9.
    const vec3 at = player().object()->position() + vec3(x - player().object()->position().x, 0, ahead);
    const Ref<Object> racer = instantiate([livery] { return buildRacer(livery); }, at);
    if (!settling) {
      const auto driver = racer->get<WVB_AICarController>();
      // The pending call is cancelled before delayRig runs by hand. Otherwise it would run a
      // second time in the middle of a test.
      driver->cancelInvoke("delayRig");
      driver->call("delayRig");
    }
    return racer->get<QJ_AIHandler>();
  }

  // Holds both cars where they are.
  void holdStill(Ref<QJ_AIHandler> racer) {
    player().rigid->constraints = freeze::kAll;
    // The racer is held by isKinematic rather than by constraints, so a test can let it go again
    // by clearing that one flag.
    racer->get<Rigidbody>()->isKinematic = true;
  }
};

TEST_F(Racers, ARacerInvitesOnlyFromBetweenTenAndThirtyUnitsAhead) {
  // The distances lie half a unit on either side of the limits at 10 and 30.
  for (const auto& [ahead, invites] : {std::pair(9.5f, false), {10.5f, true}, {29.5f, true}, {30.5f, false}}) {
    start();
    const auto racer = placeRacer(ahead);
    holdStill(racer);
    runFrames(3);
    EXPECT_EQ(racer->isInvite, invites) << ahead;
  }
}

TEST_F(Racers, ADeclinedRacerAsksAgainAfterFifteenSecondsAndNeverOnTheTrack) {
  start();
  const auto racer = placeRacer(20);
  holdStill(racer);
  runFrames(2);
  ASSERT_TRUE(racer->isInvite);
  scene.options->OnAiInvitationDecline();
  EXPECT_EQ(sent("RaceDecline_0_v1292"), 1);
  // 14.5 seconds stop short of the fifteen and two more lead past them, so the test doesn't depend
  // on the exact frame of the second invitation.
  runFor(14.5f);
  EXPECT_FALSE(racer->isInvite);
  runFor(2);
  EXPECT_TRUE(racer->isInvite);

  // The first racer's question is closed and its fifteen seconds begin again, so the pause menu is
  // what has to keep the second racer quiet.
  scene.options->OnAiInvitationDecline();
  runFor(1);
  scene.general->PauseButton();
  const auto another = placeRacer(25, 1, 1.9f);
  holdStill(another);
  runFor(1);
  EXPECT_FALSE(another->isInvite) << "not behind the pause menu";
  EXPECT_EQ(Time::timeScale(), 0);

  start(GameMode::Track);
  const auto onTrack = placeRacer(20);
  holdStill(onTrack);
  runFor(2);
  EXPECT_FALSE(onTrack->isInvite);
}

TEST_F(Racers, ANewRacerStandsAsPlacedForFiveSecondsAndThenDrives) {
  start();
  // At 40 units the racer is too far ahead to invite, so no question interferes. Settling keeps
  // the wait that placeRacer otherwise skips.
  const auto racer = placeRacer(40, 0, -1.9f, true);
  player().rigid->constraints = freeze::kAll;
  const float placedZ = racer->object()->position().z;
  runFor(4.8f);
  EXPECT_TRUE(racer->get<Rigidbody>()->isKinematic);
  EXPECT_FLOAT_EQ(racer->object()->position().z, placedZ);
  runFor(3);
  EXPECT_FALSE(racer->get<Rigidbody>()->isKinematic);
  EXPECT_GT(racer->object()->position().z, placedZ + 5);
}

TEST_F(Racers, OnlyARacerALittleAheadCanBeChallengedAndOnlyWhileNothingElseIsAsked) {
  for (const auto& [ahead, offered] : {std::pair(-5.f, false), {5.f, true}, {29.5f, true}, {31.f, false}}) {
    start();
    holdStill(placeRacer(ahead));
    runFrames(2);
    QJ_OptionsHandler& options = *scene.options;
    // At 29.5 the racer asks first, and its open question would rule out a challenge. At 5 there
    // is nothing to decline.
    if (options.racer()) options.OnAiInvitationDecline();  // the racer's own invitation, from 10 m on
    runFor(2);
    EXPECT_EQ(bool(options.racerToChallenge()), offered) << ahead;
    if (!offered) continue;
    options.ChallengeRacer();
    EXPECT_TRUE(options.playerInvitationPanel->activeSelf());
    EXPECT_FALSE(options.racerToChallenge()) << "one question at a time";
    options.OnAiInvitationDecline();
    EXPECT_FALSE(options.playerInvitationPanel->activeSelf());
    // No frame runs between the decline and this check, so time has to be back at full speed at
    // once.
    EXPECT_EQ(Time::timeScale(), 1);
    options.ChallengeRacer();
    EXPECT_TRUE(options.playerInvitationPanel->activeSelf()) << "one tap opens it again";
  }
  start(GameMode::Track);
  holdStill(placeRacer(15));
  runFor(0.5f);
  EXPECT_FALSE(scene.options->racerToChallenge()) << "never on the track";
}

TEST_F(Racers, ACrashDropsThePlayersOpenChallengeWithoutSlowingTheGameLater) {
  start();
  // Five units are near enough for a challenge but too near for the racer's own invitation, so the
  // open question is the player's.
  const auto racer = placeRacer(5);
  holdStill(racer);
  runFrames(2);
  scene.options->ChallengeRacer();
  ASSERT_TRUE(scene.options->racer());
  crash();
  EXPECT_FALSE(scene.options->playerInvitationPanel->activeSelf());
  EXPECT_FALSE(scene.options->racer());
  racer->get<Rigidbody>()->isKinematic = false;
  // The racer ends up 65 units ahead, well past 30, so it can't open a question of its own that
  // would blur the checks below.
  racer->object()->setPosition(racer->object()->position() + vec3(0, 0, 60));  // out of the invitation's reach
  // The crash may set a time scale of its own. What counts is that the dropped question doesn't
  // change it a second later.
  const float crashScale = Time::timeScale();
  runFor(1);
  EXPECT_EQ(sent("RaceDecline_0_v1292"), 0) << "nothing left to decline";
  EXPECT_EQ(Time::timeScale(), crashScale);
}

TEST_F(Racers, EveryRacerCountsThePlayersWinsInARowAndALossStartsAgain) {
  start();
  placeRacer(200, 0);
  placeRacer(300, 1, 1.9f);
  runFrames();
  // Both racers hear each result. The winners give a run of 1, 2, 0 and 1, so a racer reports a
  // first win twice and a second win once, which makes 4 and 2 for the pair.
  for (const char* winner : {"Player", "Player", "AI", "Player"}) QJ_OptionsHandler::OnRaceEnd.raise(winner);
  EXPECT_EQ(sent("RaceWin_1_v1292"), 4);
  EXPECT_EQ(sent("RaceWin_2_v1292"), 2);
}

TEST_F(Racers, ARacerPassesTrafficInItsLaneWithoutQueueing) {
  start();
  const auto racer = placeRacer(20);
  racer->get<Rigidbody>()->velocity = kForward * 30.f;
  // Standing cars in its lane, then in the one that it swerved into, then in the first again.
  for (const auto& [lane, ahead] : {std::pair(-1.9f, 90.f), {1.9f, 200.f}, {-1.9f, 320.f}}) {
    // placeObstacle takes its sideways place relative to the player, so the lane is converted
    // first.
    placeObstacle(lane - player().object()->position().x, ahead);
  }
  player().rigid->constraints = freeze::kAll;
  float slowest = 1e9f;
  for (float t = 0; t < 14; t += kFrame) {
    runFrames();
    // The first three seconds are left out, as the racer is still getting up to its pace.
    if (t > 3) slowest = std::min(slowest, racer->CarController->speed);
  }
  // The player is frozen, so dis grows by the racer's own driving. The last obstacle stands at
  // 320.
  EXPECT_GT(racer->dis, 360) << "past the last obstacle";
  EXPECT_GT(slowest, 80) << "it kept its pace";
}

TEST_F(Racers, ARacerWalledInBrakesAndDoesNotBoostEvenInItsRace) {
  start();
  const auto racer = placeRacer(20);
  racer->get<Rigidbody>()->velocity = kForward * 25.f;
  runFor(1);
  QJ_OptionsHandler::OnRaceStart.raise(racer->object());
  // dis turns a place 14 units in front of the racer into a distance from the player.
  const Ref<Collider> wall = placeObstacle(-1.9f - player().object()->position().x, racer->dis + 14);
  // The width of 12 closes the neighbouring lane as well, so swerving is no way out.
  wall->size = {12, 2, 1};
  const auto driver = racer->get<WVB_AICarController>();
  bool walledIn = false;
  // Stops at the first frame of braking, so the boost is read at that same moment. An input of 1
  // means no boost.
  for (int step = 0; step < 40 && !walledIn; ++step) {
    runFrames();
    walledIn = driver->brakeInput == 0.85f;
  }
  EXPECT_TRUE(walledIn);
  EXPECT_EQ(racer->CarController->boostInput, 1);
}

}  // namespace
}  // namespace cc
