/*
 * Runs the traffic and track races from the menu to their result panels, with the autopilot told
 * to win, to avoid cars or to crash. Between commands the tests read the racers' components, the
 * player's state, the wallet and the events sent. Much hangs on the time scale: a win panel stops
 * it, the countdown slows it, and closing a panel or ending the countdown must bring it back to 1.
 * The track race adds a start panel with boosts to buy, and a grid that holds the cars until the
 * start.
 */
#include "content/models/race_track.h"
#include "core/car/car_controller.h"
#include "core/dashboard_inputs.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "core/start_panel.h"
#include "modes/ai_handler.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"
#include "support/journey.h"

namespace cc {
namespace {

class Races : public Journey {
 protected:
  void tap(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) run(fmt::format("until visible {0} 30; tap {0}", control));
  }

  // Runs until some text on screen holds the words.
  void waitToSee(std::string_view words, float seconds) {
    // Looks every quarter of a second. The assertion returns from this helper alone, so after a
    // timeout the test is marked as failed but still runs on.
    for (float waited = 0; !shows(words); waited += 0.25f) {
      ASSERT_LT(waited, seconds) << "never showed " << words;
      run("wait 0.25");
    }
  }
};

TEST_F(Races, TheTrafficRaceIsWonAtTheStartThenAnInvitationIsDeclinedAndAnotherLost) {
  tap({"welcome.save", "main.play", "mode.traffic", "mode.continue", "garage.select"});
  run("until visible run.left 60");
  const auto starters = findComponents<QJ_AIHandler>();
  ASSERT_EQ(starters.size(), 1u) << "one racer on the road at the start";
  // Kept, so that the same racer can be looked at again after the panel has closed.
  const Ref<QJ_AIHandler> beaten = starters[0];
  run("autopilot win; until visible racewin.continue 120");
  EXPECT_EQ(sent("RaceWin_1_v1292").size(), 1u);
  EXPECT_EQ(textOf("racewin.opponent"), beaten->displayName());
  // The win freezes the beaten car's body as well as the time; closing the panel has to undo both,
  // which is checked further down.
  EXPECT_EQ(beaten->get<Rigidbody>()->constraints, freeze::kAll);
  EXPECT_EQ(state()["timeScale"], 0);
  const int gold = saved::Currency.get();

  run("tap racewin.continue; autopilot avoid; wait 6");
  EXPECT_EQ(beaten->get<Rigidbody>()->constraints, freeze::kNone);
  EXPECT_TRUE(state()["player"]["canControl"]);
  EXPECT_EQ(state()["timeScale"], 1);

  run("until visible race.accept 240; tap race.decline; wait 1");
  EXPECT_EQ(sent("RaceDecline_1_v1292").size(), 1u);
  EXPECT_EQ(state()["timeScale"], 1);
  EXPECT_FALSE(canTap("race.accept"));

  // Accepting and then standing on the brake lets the rival get away, which loses the race.
  run("until visible race.accept 240; tap race.accept; autopilot off; press run.brake");
  waitToSee("You Lost the Outrun", 60);
  // Not an exact comparison, because coins can also be picked up on the road.
  EXPECT_LT(saved::Currency.get(), gold + 100) << "a lost race pays nothing";
  // An invitation holds the game until it is answered, so the crashing driver turns them down.
  run("release run.brake; autopilot crash");
  // Each turn either declines an open invitation or lets half a second pass, until the crash
  // brings up the revive offer.
  for (float waited = 0; !canTap("revive.free"); waited += 0.5f) {
    ASSERT_LT(waited, 300) << "no crash";
    run(canTap("race.decline") ? "tap race.decline" : "wait 0.5");
  }
  run("until visible results.menu 60; tap results.menu; until scene 1 30");
}

TEST_F(Races, ThePlayerChallengesARacerNearAheadAndCanAskAgainAfterSayingNotNow) {
  tap({"welcome.save", "main.play", "mode.traffic", "mode.continue", "garage.select"});
  // The opening race is won and the first invitation declined before the player's own challenge is
  // tried.
  run("until visible run.left 60; autopilot win; until visible racewin.continue 120; tap racewin.continue");
  run("autopilot avoid; until visible race.accept 240; tap race.decline");
  EXPECT_FALSE(canTap("race.start")) << "the player's own invitation opens only from its button";

  run("until visible race.challenge 120; tap race.challenge");
  const auto rival = findComponents<QJ_AIHandler>();
  ASSERT_FALSE(rival.empty());
  EXPECT_EQ(textOf("race.rival"), rival[0]->displayName());
  EXPECT_EQ(state()["timeScale"], 1) << "the road runs on while the player decides";
  EXPECT_FALSE(canTap("race.challenge"));
  run("tap race.cancel; wait 0.5");
  // The second of two: the declined invitation sent the first, and cancelling one's own challenge
  // sends the same event.
  EXPECT_EQ(sent("RaceDecline_1_v1292").size(), 2u);
  EXPECT_FALSE(canTap("race.start"));

  run("until visible race.challenge 120; tap race.challenge; tap race.start; wait 1");
  EXPECT_FLOAT_EQ(state()["timeScale"], 0.2f) << "the countdown's slow motion";
  run("wait 5");
  EXPECT_EQ(state()["timeScale"], 1);
  // A hidden control yields this text, so any other value means that the distance is on screen.
  EXPECT_NE(textOf("race.distance"), "(not shown)") << "the race runs";
  EXPECT_FALSE(canTap("race.challenge")) << "no challenge while a race runs";
}

TEST_F(Races, TheTrackRaceSellsItsBoostsHoldsTheGridForTheStartAndEndsOnTheJump) {
  tap({"welcome.save", "main.play", "mode.track", "mode.continue", "level.next"});
  run("until scene 7 30; until visible start.go 30");
  // Lowered first, so that the top-up from the ad can be seen in the tank.
  QJ_PlayerHandler::instance->carController->NoS = 10;
  const int silver = saved::AWARDPOINTS.get();
  tap({"start.life", "start.coins", "start.nos.ad"});
  run("wait 7");
  // The life and the double coins cost one price each; the ad's top-up takes no silver.
  EXPECT_EQ(saved::AWARDPOINTS.get(), silver - 2 * QJ_StartPanel::kPrice);
  EXPECT_EQ(state()["player"]["lives"], QJ_PlayerHandler::kFullLives + 1);
  EXPECT_TRUE(QJ_StartPanel::DoubleCoin);
  EXPECT_GE(state()["player"]["nos"], 48) << "the ad's top-up, and the tank's own regrowth";
  tap({"start.nos.ad"});
  EXPECT_TRUE(shows("SORRY! AD not available at this time"));

  const float gridZ = state()["player"]["z"];
  const auto racersZ = [] {
    std::vector<float> z;
    for (const auto& racer : findComponents<QJ_AIHandler>()) z.push_back(racer->object()->position().z);
    return z;
  };
  // Compared by index later on, which relies on the racers being found in the same order each
  // time.
  const std::vector<float> racersOnGrid = racersZ();
  ASSERT_EQ(racersOnGrid.size(), 3u);
  // Eight seconds on the open panel, then 3.5 into the countdown: neither may let a car creep
  // forward.
  run("wait 8; tap start.go; wait 3.5");
  EXPECT_NEAR(float(state()["player"]["z"]), gridZ, 0.01f) << "held on the grid through the countdown";
  for (size_t i = 0; i < racersOnGrid.size(); ++i) {
    EXPECT_NEAR(racersZ().at(i), racersOnGrid[i], 0.01f) << "racer " << i << " waits on the grid too";
  }
  run("autopilot win; wait 10");
  EXPECT_EQ(findComponents<WVB_DashboardInputs1>().at(0)->CurrentGearTex->text,
            std::to_string(int(state()["player"]["gear"])))
      << "the dial, shown after the cars came out, follows the player's car";
  run("until visible racewin.again 120");
  EXPECT_EQ(textOf("racewin.place"), "YOU WON THE RACE");

  run("tap racewin.again; until scene 2 10; until scene 7 30");
  EXPECT_FALSE(QJ_StartPanel::DoubleCoin) << "bought for one run only";
  // The 4.5 seconds outlast the countdown, and the held brake keeps the player behind all three
  // racers, hence fourth place at the end.
  run("until visible start.go 30; tap start.go; wait 4.5; press run.brake");
  // The racers drive away, and slow down in each brake zone.
  float fastestInAZone = 0;
  // 160 steps of half a second watch the racers for 80 seconds.
  for (int step = 0; step < 160; ++step) {
    run("wait 0.5");
    for (const auto& racer : findComponents<QJ_AIHandler>()) {
      const float into = racer->object()->position().z - raceTrack::kBrakeZones[0];
      // Only the second half of the first zone counts, since a racer may still be slowing down in
      // the first half.
      if (into > raceTrack::kBrakeZoneLength / 2 && into < raceTrack::kBrakeZoneLength) {
        fastestInAZone = std::max(fastestInAZone, racer->CarController->speed);
      }
    }
  }
  // Shows that at least one sample fell inside the zone; without it the limit below would hold
  // with nothing measured.
  EXPECT_GT(fastestInAZone, 0);
  EXPECT_LT(fastestInAZone, 125);
  run("release run.brake; autopilot win; until visible racewin.menu 120");
  EXPECT_EQ(textOf("racewin.place"), "YOU FINISHED 4TH");
  run("tap racewin.menu; until scene 1 30");
}

TEST_F(Races, TheStartPanelLeadsBackToTheMenu) {
  // The track is loaded directly, with its mode number set by hand in place of the menu's taps.
  run("until visible welcome.save; tap welcome.save; set int GameMode 8; load 7; until visible start.go 30");
  run("key back; until scene 1 30; until visible main.play 30");
}

}  // namespace
}  // namespace cc
