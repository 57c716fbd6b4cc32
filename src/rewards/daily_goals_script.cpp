/*
 * Turns what happens in a run into progress on the goals of the day. Pickups, wrecks and the like
 * go to the saved counters as their events arrive, while distance, near misses and minutes stay in
 * run until flush hands them over at a pause, at the player's death or on disable. Each frame of
 * play, Update adds the part not handed over yet to the saved counter and completes the goals that
 * this meets. currentdate is read on enable and picks both the counters and the goals, so the run
 * stays with one day.
 */
#include "rewards/daily_goals_script.h"

#include "core/game_play_handler.h"
#include "core/options_handler.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "rewards/daily_goals.h"

namespace cc {
namespace {

using namespace saved;

struct DayCounter {
  int day;
  Int counter;
};

void count(int today, std::initializer_list<DayCounter> counters, int amount = 1) {
  for (const auto& [day, counter] : counters) {
    if (day == today) counter.add(amount);
  }
}

}  // namespace

void DailyGoalsScript::OnEnable() {
  currentdate = goalDay();
  count(currentdate, {{1, Day1Plays}, {2, Day2Plays}, {5, Day5Plays}, {7, Day7Plays}});
  listen(QJ_PlayerHandler::OnGoldCoinPicked, &DailyGoalsScript::OnGoldCoin);
  listen(QJ_PlayerHandler::OnSilverCoinPicked, &DailyGoalsScript::OnSilverCoin);
  listen(QJ_PlayerHandler::OnWreck, &DailyGoalsScript::OnWreck);
  listen(QJ_PlayerHandler::OnMagnetPick, &DailyGoalsScript::OnMagnet);
  listen(QJ_PlayerHandler::OnFireBoostPicked, &DailyGoalsScript::OnFireBoost);
  listen(QJ_PlayerHandler::OnBoosterActivated, &DailyGoalsScript::OnBooster);
  listen(QJ_PlayerHandler::OnCarHit, &DailyGoalsScript::OnCarHit);
  listen(QJ_OptionsHandler::OnRaceStart, &DailyGoalsScript::OnRaceStart);
  listen(QJ_GamePlayHandler::OnPaused, &DailyGoalsScript::flush);
  // The results list the goals with this run in them.
  listen(QJ_PlayerHandler::OnPlayerDied, &DailyGoalsScript::flush);
}

void DailyGoalsScript::OnGoldCoin() {
  count(currentdate, {{1, Day1Gold}, {4, Day4Gold}, {5, Day5Gold}, {7, Day7Coin}});
}

void DailyGoalsScript::OnSilverCoin() {
  ++silvercoins;
  count(currentdate, {{5, Day5Silver}, {7, Day7Coin}});
}

void DailyGoalsScript::OnWreck() { count(currentdate, {{1, Day1Wrecks}, {2, Day2Wrecks}}); }
void DailyGoalsScript::OnMagnet() { count(currentdate, {{3, Day3Magnet}}); }
void DailyGoalsScript::OnFireBoost() { count(currentdate, {{5, Day5StuntWheel}}); }
void DailyGoalsScript::OnBooster() { count(currentdate, {{4, Day4Nitro}, {6, Day6Nitro}}); }
void DailyGoalsScript::OnRaceStart() { count(currentdate, {{6, Day6Races}}); }

void DailyGoalsScript::Update() {
  if (!thisPlayer) {
    thisPlayer = QJ_PlayerHandler::instance;
    return;
  }
  const Ref<QJ_GamePlayHandler> handler = QJ_GamePlayHandler::Instance();
  if (thisPlayer->gameOver || !handler->gameStarted || handler->tutorialGameStart) return;

  timer += Time::deltaTime();
  readRun();
  for (int i = 0; i < kGoalsPerDay; ++i) {
    const Goal& goal = dailyGoalTable()[currentdate - 1][i];
    if (goal.isMetBy(float(goal.savedProgress()) + runShareOf(goal))) SetDailygoalCompleted(i);
  }
}

float DailyGoalsScript::runShareOf(const Goal& goal) const {
  using enum Goal::RunFigure;
  switch (goal.runFigure) {
    // For a goal whose counter takes the metres, the total is the same across a flush: at 350.6
    // metres it saves 350 and leaves a share of 0.6.
    case Metres: return run.metres - flushed.metres;
    case NearMisses: return float(run.nearMisses - flushed.nearMisses);
    case Minutes: return float(run.minutes - flushed.minutes);
    case SilverCoins: return float(silvercoins);
    // One hit voids the figure for as long as this component lives, since nothing sets hit6Once
    // back.
    case CleanKilometres: return hit6Once ? 0 : kilometres;
    case None: break;
  }
  return 0;
}

void DailyGoalsScript::SetDailygoalCompleted(int goal) {
  // Update calls this in each frame in which the goal is met; completeGoal answers true just when
  // the goal was still open, so listeners do not hear of it again and again.
  if (completeGoal(goal)) dailyGoal.raise(goal);
}

void DailyGoalsScript::readRun() {
  // With no car to read, the figures last read stay, so a flush on disable still has them.
  if (!thisPlayer) return;
  run = {.metres = thisPlayer->GoalDistance, .nearMisses = thisPlayer->nearMisses, .minutes = int(timer / 60)};
  kilometres = thisPlayer->distance;
}

void DailyGoalsScript::flush() {
  readRun();  // the car may have moved on since this frame's tests
  // The new mark is in whole metres, so the fraction is carried to the next flush: marks of 350
  // and then 420 add 70. A second flush with no movement in between adds 0.
  const Figures before = std::exchange(flushed, {std::floor(run.metres), run.nearMisses, run.minutes});
  count(currentdate, {{1, Day1Distance}, {3, Day3Distance}}, int(flushed.metres - before.metres));
  count(currentdate, {{1, Day1CloseCall}, {2, Day2CloseCall}, {3, Day1CloseCall}},
        flushed.nearMisses - before.nearMisses);
  count(currentdate, {{3, Day3Timer}, {5, Day5Timer}, {7, Day7Timer}}, flushed.minutes - before.minutes);
}

}  // namespace cc
