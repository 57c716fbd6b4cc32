#pragma once

#include <array>

#include "core/singleton.h"
#include "platform/store/store.h"

namespace cc {

inline constexpr int kGoalDays = 7;
inline constexpr int kGoalsPerDay = 4;
inline constexpr int kGoalGold = 500;    // for each goal claimed
inline constexpr int kStoreGoalDay = 4;  // the day whose goal is a visit to the store

struct Goal {
  // What the run in progress adds to the saved counter.
  enum class RunFigure { None, Metres, NearMisses, Minutes, SilverCoins, CleanKilometres };

  std::string objDes;
  std::optional<SavedKey<int>> objectivePref;  // the counter; a goal for a single run has none
  RunFigure runFigure = RunFigure::None;
  int milestone = 1;
  bool beyond = false;              // the milestone has to be passed, not just reached
  bool isMileStoneAvalible = true;  // it has a progress bar

  int savedProgress() const { return objectivePref ? objectivePref->get() : 0; }
  bool isMetBy(float progress) const { return beyond ? progress > float(milestone) : progress >= float(milestone); }
};

using DailyGoals = std::array<Goal, kGoalsPerDay>;

// assets/daily_goals.toml, read and checked at the first call.
const std::array<DailyGoals, kGoalDays>& dailyGoalTable();

int goalDay();  // 1..7
const DailyGoals& todaysGoals();

enum class GoalState : char { Open = '0', Done = '1', Claimed = '2' };

GoalState goalState(int goal);
int countGoals(GoalState state);
// These three answer false, and change nothing, for a goal that is not in the state before theirs.
bool completeGoal(int goal);
bool skipGoal(int goal);
bool claimGoal(int goal);  // pays it

// Moves the goal day on when the date has changed. Each copy that a scene brings does so before it removes itself.
class DailyGoalsGlobal : public Singleton<DailyGoalsGlobal> {
 private:
  void Awake() override;
};

}  // namespace cc
