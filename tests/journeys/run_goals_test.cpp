#include "core/game_over_panel.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "platform/ui/text.h"
#include "rewards/card_panel.h"
#include "rewards/daily_goals_script.h"
#include "rewards/results_screen.h"
#include "support/journey.h"

namespace cc {
namespace {

using RunGoals = Journey;

// Goal day 3 counts all three figures of a run that pauses add to the saved counters: metres, close calls and minutes.
TEST_F(RunGoals, APausedRunCountsEachMetreCloseCallAndMinuteOnce) {
  run("until visible welcome.save; tap welcome.save; until visible main.play");
  saved::DailyGoalDay.set(14);  // the clock's day of the month, so the goal day stays
  saved::currentdate.set(3);
  saved::Day3Distance.set(1900);
  saved::Day3Timer.set(7);
  saved::Day1CloseCall.set(40);
  saved::GameMode.set(1);
  run("load 3; until visible run.pause 60; autopilot avoid");
  std::vector<int> announced;
  DailyGoalsScript::dailyGoal.subscribe(QJ_PlayerHandler::instance, [&](int goal) { announced.push_back(goal); });

  const auto pause = [&] {
    run("place Traffic 3.2 60; wait 10; until visible run.pause 60; tap run.pause; until visible pause.resume 5");
    const QJ_PlayerHandler& player = *QJ_PlayerHandler::instance;
    EXPECT_EQ(saved::Day3Distance.get(), 1900 + int(player.GoalDistance));
    EXPECT_EQ(saved::Day1CloseCall.get(), 40 + player.nearMisses);
    run("tap pause.resume; wait 1");
  };
  for (int pauses = 0; saved::Day3Timer.get() == 7; ++pauses) {
    ASSERT_LT(pauses, 20) << "a whole minute was never counted";
    pause();
  }
  // The minute came within the last ten seconds, so the run stays short of a second one for a while.
  for (int more = 0; more < 3; ++more) {
    pause();
    EXPECT_EQ(saved::Day3Timer.get(), 8);
  }
  EXPECT_GT(QJ_PlayerHandler::instance->nearMisses, 0);
  EXPECT_EQ(saved::DailyGoal.get(), "1010");
  EXPECT_EQ(announced, (std::vector{0, 2})) << "each goal is announced once";
}

// The card waits through the crash, is banked whole as its count begins, counts coin by coin, and only then do the
// results come.
TEST_F(RunGoals, ACardPickedInARunIsPaidBeforeTheResultsOpen) {
  run("until visible welcome.save; tap welcome.save; until visible main.play");
  saved::GameMode.set(1);
  run("load 3; until visible run.pause 60; autopilot avoid; wait 3; place Card 0 30; wait 3");
  ASSERT_EQ(saved::CardAvailable.get(), 1);
  run("autopilot crash");

  const Ref<CardPanel> card = QJ_GameOverPanel::instance->cardPanel->get<CardPanel>();
  const auto resultsShown = [] { return QJ_GameOverPanel::instance->gameOverPanel->object()->activeSelf(); };
  for (int frames = 0; !card->object()->activeSelf(); ++frames) {
    ASSERT_LT(frames, 400 * 40) << "the run never ended";
    ASSERT_FALSE(resultsShown());
    run("wait 0.025");
  }
  run("wait 0.05");  // the panel draws its prizes as it starts
  const int gold = saved::Currency.get(), silver = saved::AWARDPOINTS.get();
  const int goldPrize = std::stoi(card->gold.label->text), silverPrize = std::stoi(card->silver.label->text);
  EXPECT_TRUE(goldPrize >= 10 && goldPrize <= 20 && silverPrize >= 10 && silverPrize <= 20);

  float shownFor = 0;
  for (; saved::CardAvailable.get() == 1; shownFor += 0.025f) {
    ASSERT_LT(shownFor, 20) << "the card never paid";
    EXPECT_EQ(saved::Currency.get(), gold) << "nothing before the count begins";
    run("wait 0.025");
  }
  EXPECT_EQ(saved::Currency.get(), gold + goldPrize) << "the whole card at once";
  EXPECT_EQ(saved::AWARDPOINTS.get(), silver + silverPrize);
  const auto walletShown = [&] { return std::stoi(textOf("wallet.gold")); };
  EXPECT_EQ(walletShown(), gold) << "the wallet on screen waits for the count";
  for (; card->silver.label->text != "0"; shownFor += 0.025f) {
    ASSERT_LT(shownFor, 20) << "the count never ended";
    EXPECT_FALSE(resultsShown());
    EXPECT_EQ(walletShown(), gold + goldPrize - std::stoi(card->gold.label->text));
    run("wait 0.025");
  }
  EXPECT_EQ(walletShown(), gold + goldPrize);
  EXPECT_EQ(card->gold.label->text, "0");
  EXPECT_EQ(saved::Currency.get(), gold + goldPrize) << "the count pays nothing more";
  run("wait 0.9");
  EXPECT_FALSE(resultsShown()) << "a second passes with the card counted";
  run("until visible results.menu 10");
  EXPECT_FALSE(card->object()->activeSelf());
}

// A run that lasts past midnight counts for the day it began in, and the menu after it opens the next goal day.
TEST_F(RunGoals, TheMenuAfterMidnightOpensTheNextGoalDay) {
  relaunchAt("2026-01-14T23:58:30");
  run("until visible welcome.save; tap welcome.save; until visible main.play");
  ASSERT_EQ(saved::currentdate.get(), 1);
  saved::GameMode.set(1);
  run("load 3; until visible run.pause 60; autopilot avoid; wait 100");
  ASSERT_EQ(run("state")["clock"].get<std::string>().substr(0, 10), "2026-01-15");
  EXPECT_EQ(saved::currentdate.get(), 1) << "not in the middle of a run";
  run("tap run.pause; until visible pause.menu 5; tap pause.menu; until scene 1");
  EXPECT_EQ(saved::currentdate.get(), 2);
  EXPECT_EQ(saved::Day1Distance.get(), 0) << "the run went to the day before, which is over";
  EXPECT_EQ(saved::DailyGoal.get(), "0000");
}

}  // namespace
}  // namespace cc
