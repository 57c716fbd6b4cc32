#pragma once

#include "rewards/daily_goals.h"
#include "rewards/goal_row.h"

namespace cc {

// The day's goals in the pause menu and on the results screen.
class DailyGoalGamePlay : public Component {
 public:
  std::array<GoalRow, kGoalsPerDay> rows;
  Ref<Object> GoldCoinParticle;
  bool GameOver = false;  // on the results screen, which it leaves once nothing is left to claim
  Ref<Text> ReasonText;   // its parent is the message box; only where goals can be skipped

  void ClaimDailyGoal(int goalNo);
  void ShowRewardedAd(int objNumber);
  void Vexoreward(int goalNo);
  void VexoFailed();

 private:
  void OnEnable() override;
  Routine refreshSoon();
  void showGoals() const;
  void leaveWhenAllClaimed();
  Routine showCoins();
  Routine slideAway();

  RoutineId coinsRoutine{};
};

}  // namespace cc
