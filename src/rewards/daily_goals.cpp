/*
 * Keeps the seven-day cycle of daily goals: the table of goals, the saved state of today's four,
 * and the step to the next day. The states are saved as one string with a character for each goal.
 * Completing and claiming both go through `moveGoal`, which only moves a goal out of the state it
 * expects, from open to done to claimed. `DailyGoalsGlobal::Awake` steps the day on when the saved
 * day of the month is no longer today's.
 */
#include "rewards/daily_goals.h"

#include "core/saved_keys.h"
#include "platform/store/table.h"

namespace cc {
namespace {

using namespace saved;

// Set back to 0 whenever a new goal day starts. A counter for a new daily goal belongs here if it
// is to start from nothing.
constexpr Int kDailyCounters[] = {Day1Distance, Day1Plays,      Day1Wrecks, Day2Wrecks,  Day2Plays, Day2CloseCall,
                                  SeasonHunt,   Day3Distance,   Day3Magnet, Day3Timer,   Day4Store, Day4Nitro,
                                  Day4Gold,     Day5StuntWheel, Day5Timer,  Day5Silver,  Day5Plays, Day6Nitro,
                                  Day6Upgrade,  Day6Races,      Day7Timer,  Day7Upgrade, Day7Plays, Day7Coin};
// These may be named by a goal too, but keep their values from day to day.
constexpr Int kLastingCounters[] = {Day5Gold, WordNo};

// The key is built from the file's text, so the name is checked against both lists to catch a
// misspelt one.
Int readCounter(const Table& row) {
  const Int counter(row.text("counter"));
  const auto lists = [&](const auto& keys) { return std::ranges::count(keys, counter.name(), &Int::name) > 0; };
  row.expect(lists(kDailyCounters) || lists(kLastingCounters), "counter", "the name of a goal counter");
  return counter;
}

Goal readGoal(const Table& row) {
  Goal goal;
  goal.objDes = row.text("text");
  if (row.has("counter")) goal.objectivePref = readCounter(row);
  if (row.has("run")) {
    // The choice is cast straight to the enum, so these words must stay in the enum's order.
    goal.runFigure = Goal::RunFigure(
        row.choice("run", {"none", "metres", "near_misses", "minutes", "silver_coins", "clean_kilometres"}));
  }
  goal.milestone = row.integer("target");
  row.expect(goal.milestone > 0, "target", "a number above 0");
  goal.beyond = row.flag("beyond", false);
  // Without a counter there is no bar, whatever the row says; with one, the bar is on unless the
  // row turns it off.
  goal.isMileStoneAvalible = goal.objectivePref && row.flag("bar", true);
  return goal;
}

std::array<DailyGoals, kGoalDays> readDays() {
  const Table file = Table::load("daily_goals.toml");
  const std::vector<Table> days = file.tables("day");
  file.expect(days.size() == kGoalDays, "day", "seven days");
  std::array<DailyGoals, kGoalDays> table;
  for (int day = 0; day < kGoalDays; ++day) {
    const std::vector<Table> goals = days[day].tables("goals");
    // Checked before the copy, because transform does not test for room in the day's entry.
    days[day].expect(goals.size() == kGoalsPerDay, "goals", "four goals");
    std::ranges::transform(goals, table[day].begin(), readGoal);
  }
  return table;
}

// Whatever a damaged save holds, each goal has one of the three states.
std::string savedStates() {
  std::string states = saved::DailyGoal.get();
  // Cuts a long string and pads a short one with zero characters, which the loop then turns into
  // open goals. An empty save gives four open goals.
  states.resize(kGoalsPerDay);
  for (char& state : states) {
    if (state != char(GoalState::Done) && state != char(GoalState::Claimed)) state = char(GoalState::Open);
  }
  return states;
}

bool moveGoal(int goal, GoalState from, GoalState to) {
  std::string states = savedStates();
  // A goal in another state is left alone and nothing is saved.
  if (at(states, goal) != char(from)) return false;
  states[goal] = char(to);
  saved::DailyGoal.set(states);
  return true;
}

void startNextGoalDay() {
  // Day 3 leads to 4, and day 7 back to 1, since 7 % 7 + 1 is 1.
  currentdate.set(goalDay() % kGoalDays + 1);
  saved::DailyGoal.set(std::string(kGoalsPerDay, char(GoalState::Open)));
  BoosterBoxClaimed.set(0);
  for (const Int& counter : kDailyCounters) counter.set(0);
}

}  // namespace

const std::array<DailyGoals, kGoalDays>& dailyGoalTable() {
  static const auto table = readDays();
  return table;
}

int goalDay() { return currentdate.within(1, kGoalDays); }

// Days count from 1 and the table from 0.
const DailyGoals& todaysGoals() { return dailyGoalTable()[goalDay() - 1]; }

GoalState goalState(int goal) {
  const std::string states = savedStates();
  return GoalState(at(states, goal));
}

int countGoals(GoalState state) { return int(std::ranges::count(savedStates(), char(state))); }

bool completeGoal(int goal) { return moveGoal(goal, GoalState::Open, GoalState::Done); }

bool skipGoal(int goal) {
  if (!completeGoal(goal)) return false;
  // The hunt's items stop appearing once it is complete.
  const Goal& skipped = todaysGoals()[goal];
  // Raises the hunt's counter to its target, since skipping changes only the goal's state.
  if (skipped.objectivePref && skipped.objectivePref->name() == SeasonHunt.name()) SeasonHunt.set(skipped.milestone);
  return true;
}

bool claimGoal(int goal) {
  // The move succeeds once for each goal and day, so the gold is paid once.
  if (!moveGoal(goal, GoalState::Done, GoalState::Claimed)) return false;
  Currency.add(kGoalGold);
  return true;
}

void DailyGoalsGlobal::Awake() {
  const int today = Date::dayOfMonth(Date::now());
  // On the very first run only the day is set.
  if (!DailyGoalDay.exists()) {
    currentdate.set(1);
  } else if (DailyGoalDay.get() != today) {
    startNextGoalDay();
  }
  DailyGoalDay.set(today);
  // Runs after the day has been brought up to date.
  Singleton::Awake();
}

}  // namespace cc
