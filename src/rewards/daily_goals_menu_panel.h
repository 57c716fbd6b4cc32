#pragma once

#include "menu/main_menu.h"
#include "rewards/daily_goals.h"
#include "rewards/goal_row.h"

namespace cc {

class Image;
class RewardPopUp;

// The day's goals on the awards screen, with their shortcuts, and the booster box that four claimed goals open.
class DailyGoalsManager : public MenuFeature {
 public:
  static constexpr float speed = 0.5f;  // quarters of the booster bar a second

  Ref<Text> currentDayTxt;
  std::array<GoalRow, kGoalsPerDay> rows;
  Ref<Object> boosterBoxClaimBtn;
  Ref<Object> lerpingParticales;  // while the booster bar fills
  Ref<Image> boosterBoxScroll;
  Ref<Text> streakTxt;
  Ref<Text> claimedTxt;  // the day's goals claimed, which the booster bar counts
  Ref<RewardPopUp> popUp;
  Ref<Object> noClick;

  // The box pop-up.
  std::array<Ref<Object>, 4> boosterBoxRewardPanels;  // by the look of the reward
  std::array<Ref<Text>, 4> boosterBoxTxt;
  Ref<Object> collectBtn;
  Ref<Object> doubleRewardBtn;

  void ClaimDailyGoal(int goalNo);
  void ShowRewardedAd(int objNo);
  void ClaimBoosterBox();
  void DoubleUpReward();
  void CloseBoosterClaimPanel();
  void GoButtonAwardPanel(int num);

 private:
  void OnEnable() override;
  void Update() override;
  void showGoals();
  void showBoosterBar(float fill);
  void startBoosterBar();
  Routine boosterBarSequence();
  void CollectObjectiveReward();
  void ResetRewardsAnimsSetings();
  Routine resetSoon();
  void Vexoreward(int goalNo);
  void OpenBoosterClaimPanel();
  void UpdateBoosterBoxTxt();
  Routine showBoxTexts();
  void payBox();
  void GotoEndless();
  void GotoGarage();

  int completedGoalNo = -1;
  bool doPlayAnim = false;
  bool isBoosterFillInit = false;
  bool waitingToReset = false;
  float rewardsAchived = 0;
  float tParam = 0;
  RoutineId resetRoutine_{};
  int paidContinuity_ = 0;  // of the box in the pop-up, which its double pays again
};

}  // namespace cc
