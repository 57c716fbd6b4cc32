#include <set>

#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "garage/check_point.h"
#include "platform/ui/inspection.h"
#include "playtest/road.h"
#include "support/journey.h"
#include "world/traffic_pooling.h"

namespace cc {
namespace {

class Endless : public Journey {
 protected:
  // The number in a text on screen, or -1 when it is not shown.
  int shownNumber(std::string_view name) {
    for (const auto& text : inspection::texts()) {
      if (text.name == name) return std::stoi(text.text);
    }
    return -1;
  }
  // Waits out a counter on screen until it stands still.
  int settledNumber(std::string_view name) {
    for (int last = -2;; run("wait 0.5")) {
      const int now = shownNumber(name);
      if (now == last) return now;
      last = now;
    }
  }
};

TEST_F(Endless, AFreshSaveCrashesRevivesCrashesAgainAndIsPaidWhatItWasShownOnce) {
  run("until visible welcome.save; tap welcome.save; until visible main.play; tap main.play");
  run("until visible mode.endless; tap mode.endless; tap mode.oneway; tap mode.continue");
  run("until visible garage.select; tap garage.select; until visible run.left 60");
  const int goldBefore = saved::Currency.get();
  const int totalScoreBefore = saved::TotalScore.get();

  run("autopilot crash; until visible revive.free 300");
  EXPECT_EQ(state()["player"]["lives"], 0);
  run("tap revive.free; wait 1");
  EXPECT_EQ(state()["player"]["lives"], 10);
  EXPECT_TRUE(state()["player"]["canControl"]);

  // The second offer of a launch costs silver; letting it pass ends the run. The coins on the HUD are read up to the
  // crash, which hides it.
  int picked = 0;
  for (int frames = 0; !canTap("revive.coins"); ++frames) {
    ASSERT_LT(frames, 300 * 40) << "no second crash";
    picked = std::max(picked, shownNumber("hud.gold"));
    run("wait 0.025");
  }
  run("autopilot off");
  EXPECT_GT(picked, 0);
  const int score = int(state()["player"]["score"].get<float>());
  run("until visible results.double 60");
  const int shown = settledNumber("results.total");
  EXPECT_GT(shown, 0);
  EXPECT_EQ(saved::Currency.get(), goldBefore + picked + shown);
  EXPECT_EQ(saved::TotalScore.get(), totalScoreBefore + score);

  // The launch's one ad is still unused, and it multiplies what the run paid.
  const int offer = settledNumber("results.offer");
  run("tap results.double; wait 7");
  EXPECT_EQ(settledNumber("results.total"), offer);
  EXPECT_EQ(saved::Currency.get(), goldBefore + picked + offer);
  EXPECT_FALSE(canTap("results.double"));
  EXPECT_EQ(sent("LevelComplete_DoubleCoins_Rewarded_Complete_v1296").size(), 1u);
  // The run's own reports, each with its exact parameters, in the local log.
  const std::pair<const char*, Json> kReports[] = {
      {"Endless_OneWay_Start", {{"sessions", 1}}},
      {"Endless_Distance_start", {{"Kilometer", 0}}},
      {"FireWheelSpawn", Json::object()},
      {"FireWheelPick_v1296", Json::object()},
      {"GhostPick_v1292", Json::object()},
      {"ShieldPick_v1292", Json::object()},
      {"Endless_Complete_hit_v1292", Json::object()},
      {"Revive_DialogShown", Json::object()},
      {"Revive_Free_Complete", Json::object()},
      {"Revive_Total_Complete", Json::object()},
      {"CompletePanel_v1292", Json::object()},
      {"LevelComplete_DoubleCoins_ButtonPressed", Json::object()},
      {"LevelComplete_DoubleCoins_Rewarded_Start", Json::object()},
  };
  for (const auto& [name, params] : kReports) {
    const auto found = sent(name);
    ASSERT_FALSE(found.empty()) << name;
    EXPECT_EQ(found.front(), params) << name;
  }
  EXPECT_EQ(sent("Revive_DialogShown").size(), 2u);
  EXPECT_EQ(sent("Endless_Complete_hit_v1292").size(), 2u);
  EXPECT_EQ(sent("Revive_Free_Complete").size(), 1u);
  const auto totals = sent("TotalAds");
  ASSERT_EQ(totals.size(), 1u);
  // Neither revive was an ad and the run was never paused: only the pit stops count.
  EXPECT_EQ(totals.front(), Json({{"ads", sent("Checkpoint").size()}}));
  const auto reports = sent("Endless_OneWay_Complete");
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports[0]["timer"], 15);
  EXPECT_EQ(reports[1]["timer"], 30);

  // Sharing counts the score a second time, once, and shares the game's link.
  run("wait 5; until visible results.share; tap results.share; until visible share.send; tap share.send; wait 1");
  EXPECT_EQ(saved::TotalScore.get(), totalScoreBefore + 2 * score);
  EXPECT_EQ(run("events")["links"].size(), 1u);
  EXPECT_FALSE(canTap("results.share"));

  run("until visible results.again; tap results.again; until scene 2; until visible run.left 60");
  EXPECT_EQ(saved::Currency.get(), goldBefore + picked + offer);
  EXPECT_EQ(saved::TotalScore.get(), totalScoreBefore + 2 * score);
}

// Every world, each way round: the traffic comes, faces its own way, and the car gets through it.
TEST_F(Endless, EachWorldRunsOneWayAndTwoWay) {
  run("load 1; set int GameMode 1; set int FirstTimrPickUp 1");
  for (const int scene : {3, 4, 5, 6}) {
    for (const int twoWay : {0, 1}) {
      const std::string where = fmt::format("scene {}, two-way {}", scene, twoWay);
      run(fmt::format("set int SelectedModeIndex {}; load {}; until visible run.left; autopilot avoid", twoWay, scene));
      std::set<std::string> oncoming, along;
      for (int second = 0; second < 30; ++second) {
        const Json traffic = run("wait 1; state")["traffic"];
        for (const Json& car : traffic) {
          const bool comes = car["x"].get<float>() < 0 && twoWay;
          (comes ? oncoming : along).insert(car["name"].get<std::string>());
        }
      }
      EXPECT_GT(state()["player"]["distance"], 0.8f) << where;
      EXPECT_GE(along.size(), 3u) << where;
      EXPECT_EQ(oncoming.empty(), twoWay == 0) << where;
      run("autopilot off");
    }
  }
}

// The traffic gives an experienced player a full set of lives, and the daily reward's bonus lives come on top of them.
TEST_F(Endless, AnExperiencedPlayersBonusLivesComeOnTopOfAFullSet) {
  run("load 1; set int GameMode 1; set int Endless_OneWay_Session_v1292 5; set int DailyAwardFreeLives 3; load 3");
  run("until visible run.left");
  EXPECT_EQ(state()["player"]["lives"], 13);
  EXPECT_EQ(saved::DailyAwardFreeLives.get(), 0);
}

// The first run lays its fire wheels across the road, and a newcomer who only holds the car straight meets one.
TEST_F(Endless, TheFirstFireWheelIsMetDrivingStraightOnAndExplainedOnce) {
  run("until visible welcome.save; tap welcome.save; until visible main.play; set int GameMode 1; load 3");
  run("until visible firewheel.ok 40; tap firewheel.ok; wait 1");
  EXPECT_FALSE(canTap("firewheel.ok"));
  EXPECT_EQ(state()["timeScale"], 1);
  EXPECT_EQ(saved::FireBoost.get(), 1);
  EXPECT_EQ(sent("FireWheelPick_v1296").size(), 1u);
}

// A real oncoming car, met nose to nose by the fastest car at the coarsest step, costs one life and no more.
TEST_F(Endless, AHeadOnHitAtTopSpeedAndTheCoarsestStepIsAFrontHit) {
  run("load 1; set int GameMode 1; set int SelectedModeIndex 1; set int SELECTEDCAR 9; set int FirstTimrPickUp 1");
  run("set int HeliCutScene 1");  // the helicopter's first lane would freeze the game for its introduction
  run("set float DefaultFixedUpdate 0.032; load 3; until visible run.left; autopilot avoid");
  QJ_PlayerHandler& player = *QJ_PlayerHandler::instance;
  // Away from a pit lane, whose closure clears the oncoming side, and on a road cleared of every other car.
  const auto nearPitLane = [&](const Ref<CheckPoint>& pit) {
    const float gap = pit->object()->position().z - player.object()->position().z;
    return gap > -300 && gap < 800;
  };
  const auto ready = [&] {
    return player.speed > 270 && !player.FireBoostOn && !player.ghostOn && !player.shieldOn &&
           std::ranges::none_of(findComponents<CheckPoint>(), nearPitLane);
  };
  driver().runUntil(ready, "top speed away from the pit lane with no power-up on", 120);
  findComponent<QJ_TrafficPooling>()->setEnabled(false);
  for (const playtest::road::Thing& other : playtest::road::traffic()) other.root->setActive(false);
  // Over to the oncoming side, to its inner lane.
  run("autopilot off; press run.left");
  driver().runUntil([&] { return player.object()->position().x < -1; }, "the oncoming side", 3);
  run("release run.left; wait 0.5");
  ASSERT_GT(player.speed, 270);
  EXPECT_FLOAT_EQ(state()["fixedStep"].get<float>(), 0.032f);

  std::vector<int> hits;
  QJ_PlayerHandler::OnCarHit.subscribe(player.object(), [&](int lives) { hits.push_back(lives); });
  const int lives = player.livesCount;
  run("place Traffic 0 150; wait 2.5");
  EXPECT_EQ(hits, std::vector{lives - 1});
  EXPECT_EQ(player.livesCount, lives - 1);
  EXPECT_FALSE(QJ_PlayerHandler::isRevive);
}

}  // namespace
}  // namespace cc
