/*
 * Runs the day's goals on the awards screen, from the claim of a goal to the booster box that a
 * full set opens. A claim pays through claimGoal and shows a pop-up; the pop-up's close starts a
 * routine that raises doPlayAnim, and Update then moves the bar frame by frame until a delayed
 * reset clears the claim. completedGoalNo ties these steps together and is -1 while no claim is
 * being shown. The box has its own path: paidContinuity_ keeps the streak day it was paid for,
 * which the texts and the doubling after an ad read again.
 */
#include "rewards/daily_goals_menu_panel.h"

#include "core/game_mode.h"
#include "core/saved_keys.h"
#include "menu/run_launch.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/booster_box.h"
#include "rewards/reward_pop_up.h"
#include "services/ads_manager.h"

namespace cc {
namespace {

constexpr float kQuarter = 0.25f;
constexpr float kFillSlack = 0.001f;  // a quarter the filling bar has reached counts, whatever the rounding
// At half a quarter a second the bar needs two seconds for its quarter, so the stamp lands as it
// arrives. Touches come back after 2 + 0.75 + 1.1 = 3.85 seconds, before the reset at about 4.5.
constexpr float kStampWait = 2, kTopBarWait = 0.75f, kUnblockWait = 1.1f, kResetWait = 2.5f;
constexpr float kTextsWait = 0.75f;
constexpr float kClaimGrowSeconds = 0.5f;
constexpr int kStoreButton = 1, kGarageButton = 2;

int claimedGoals() { return countGoals(GoalState::Claimed); }

}  // namespace

void DailyGoalsManager::OnEnable() {
  listen(popUp->closedOverAwards, &DailyGoalsManager::startBoosterBar);
  CheckDailyGoalsStatus();
  showGoals();
}

void DailyGoalsManager::showGoals() {
  currentDayTxt->text = fmt::format("(Day {})", goalDay());
  for (int goal = 0; goal < kGoalsPerDay; ++goal) rows[goal].show(goal);
  lerpingParticales->setActive(false);
  doPlayAnim = isBoosterFillInit = waitingToReset = false;
  completedGoalNo = -1;
  showBoosterBar(float(claimedGoals()) * kQuarter);
}

void DailyGoalsManager::showBoosterBar(float fill) {
  boosterBoxScroll->setFillAmount(fill);
  // In the fourth goal's animation the button waits for the bar to arrive, although all four goals
  // already count as claimed.
  boosterBoxClaimBtn->setActive(fill >= 1 && saved::BoosterBoxClaimed.get() == 0);
  // A bar on its way from 0.25 to 0.5 still reads 1/4: at 0.49 the quotient is 1.96, and the cut
  // to int leaves 1 until the quarter is full.
  claimedTxt->text = fmt::format("{}/{}", int(fill / kQuarter + kFillSlack), kGoalsPerDay);
  streakTxt->text = fmt::format("STREAK {}/{}", saved::DailyGoalContinuity.within(0, kStreakDays), kStreakDays);
}

// A claim as soon as the screen takes touches again ends the last one's bar at once.
void DailyGoalsManager::ClaimDailyGoal(int goalNo) {
  if (!claimGoal(goalNo)) return;
  // The last claim's pending reset would set completedGoalNo back to -1 under the new claim, and
  // its bar would not fill when the pop-up closes.
  stopRoutine(resetRoutine_);
  ResetRewardsAnimsSetings();
  completedGoalNo = goalNo;
  rows[goalNo].claimBtn->setActive(false);
  popUp->GoToGenericReward(0, std::to_string(kGoalGold));
}

// Only after a goal's own pop-up: the awards' pop-ups close over this screen too.
void DailyGoalsManager::startBoosterBar() {
  if (completedGoalNo != -1) startRoutine(boosterBarSequence());
}

// From the coin pop-up's close: the goal is stamped and the booster bar fills by a quarter.
Routine DailyGoalsManager::boosterBarSequence() {
  noClick->setActive(true);
  lerpingParticales->setActive(true);
  doPlayAnim = true;
  co_await Seconds(kStampWait);
  CollectObjectiveReward();
  co_await Seconds(kTopBarWait);
  menu->ResetUIInfo();
  co_await Seconds(kUnblockWait);
  noClick->setActive(false);
}

void DailyGoalsManager::CollectObjectiveReward() {
  if (completedGoalNo < 0) return;
  rows[completedGoalNo].stamp();
  menu->PlayBtnSound(MenuSound::Stamp);
}

void DailyGoalsManager::Update() {
  if (completedGoalNo == -1 || !doPlayAnim) return;
  if (!std::exchange(isBoosterFillInit, true)) {
    // The goal just claimed is in this count already, so the bar starts one quarter below it: for
    // a second claim it runs from (2 - 1) * 0.25 = 0.25 to 0.5.
    rewardsAchived = float(claimedGoals());
    tParam = 0;
  }
  tParam += speed * Time::deltaTime();
  const float fill = ((rewardsAchived - 1) + std::clamp(tParam, 0.f, 1.f)) * kQuarter;
  showBoosterBar(fill);
  // Update keeps coming here until the reset, so the flag lets a claim start just one.
  if (fill >= rewardsAchived * kQuarter && !std::exchange(waitingToReset, true)) {
    resetRoutine_ = startRoutine(resetSoon());
  }
}

Routine DailyGoalsManager::resetSoon() {
  co_await Seconds(kResetWait);
  ResetRewardsAnimsSetings();
}

void DailyGoalsManager::ResetRewardsAnimsSetings() {
  completedGoalNo = -1;
  doPlayAnim = waitingToReset = isBoosterFillInit = false;
  lerpingParticales->setActive(false);
}

void DailyGoalsManager::ShowRewardedAd(int objNo) {
  if (!AdsManager::isAdReady()) return;
  AdsManager::showAdFor(this, [this, objNo] { Vexoreward(objNo); });
}

void DailyGoalsManager::Vexoreward(int goalNo) {
  // False for a goal that is done or claimed by now, which leaves its row as it stands.
  if (!skipGoal(goalNo)) return;
  const GoalRow& row = rows[goalNo];
  row.slider->setFillAmount(1);
  row.mileStone->object()->setActive(false);
  MainMenuScript::DeScaleX_UIAnim(row.skipBtn, 0, 1);
  MainMenuScript::DeScaleX_UIAnim(row.goBtn, 0, 1);
  row.claimBtn->setActive(true);
  MainMenuScript::ScaleX_PanelAnim(row.claimBtn, 1, 0, kClaimGrowSeconds);
}

// The day's box is claimed once: a second tap, or leaving the pop-up by the back key, cannot pay it again.
void DailyGoalsManager::ClaimBoosterBox() {
  if (claimedGoals() < kGoalsPerDay || saved::BoosterBoxClaimed.get() != 0) return;
  saved::BoosterBoxClaimed.set(1);
  saved::DailyGoalsDateTime.set(Date::now());
  saved::DailyGoalContinuity.add(1);
  // OpenBoosterClaimPanel sets the saved streak back to 0 after its last day; this copy still
  // names the right reward for the texts and the double.
  paidContinuity_ = saved::DailyGoalContinuity.get();
  payBox();
  OpenBoosterClaimPanel();
}

void DailyGoalsManager::payBox() {
  const std::optional<BoxReward> reward = boxRewardFor(paidContinuity_);
  if (!reward) return;
  saved::Currency.add(reward->gold);
  saved::AWARDPOINTS.add(reward->silver);
}

void DailyGoalsManager::OpenBoosterClaimPanel() {
  menu->switchPanel(Panel::BoosterBox, true);
  for (const Ref<Object>& look : boosterBoxRewardPanels) look->setActive(false);
  for (const Ref<Text>& text : boosterBoxTxt) text->object()->setActive(false);
  collectBtn->setActive(true);
  doubleRewardBtn->setActive(AdsManager::isAdReady());
  if (const auto reward = boxRewardFor(paidContinuity_)) boosterBoxRewardPanels[reward->look]->setActive(true);
  if (paidContinuity_ >= kStreakDays) saved::DailyGoalContinuity.set(0);
  menu->PlayBtnSound(MenuSound::Reward);
  startRoutine(showBoxTexts());
}

Routine DailyGoalsManager::showBoxTexts() {
  co_await Seconds(kTextsWait);
  for (const Ref<Text>& text : boosterBoxTxt) {
    text->object()->setActive(true);
    MainMenuScript::ScalingPanelAnim(text->object(), vec3(1), {0.1f, 1, 1});
  }
}

void DailyGoalsManager::DoubleUpReward() {
  if (!AdsManager::isAdReady()) return;
  // Gone before the ad opens, so a second tap cannot ask for another doubling.
  doubleRewardBtn->setActive(false);
  AdsManager::showAdFor(this, [this] {
    payBox();
    UpdateBoosterBoxTxt();
    collectBtn->setActive(true);
    menu->ResetUIInfo();
  });
}

void DailyGoalsManager::UpdateBoosterBoxTxt() {
  const auto reward = boxRewardFor(paidContinuity_);
  if (!reward) return;
  for (const Ref<Text>& text : boosterBoxTxt) text->object()->setActive(false);
  boosterBoxTxt[reward->look]->text = reward->doubleText;
  startRoutine(showBoxTexts());
}

void DailyGoalsManager::CloseBoosterClaimPanel() {
  menu->switchPanel(Panel::BoosterBox, false);
  boosterBoxClaimBtn->setActive(false);
  // The box is marked claimed, so this keeps its button hidden and brings the streak text up to
  // date, down to 0 after a full streak.
  showBoosterBar(1);
  menu->ResetUIInfo();
}

void DailyGoalsManager::GoButtonAwardPanel(int num) {
  const int day = goalDay();
  if (day == kStoreGoalDay && num == kStoreButton) return menu->GoToStore(false);
  // Days 6 and 7 send the second button to the garage; on day 5 the same button starts an endless
  // run, as does any other pair not matched here.
  if (day >= kGoalDays - 1 && num == kGarageButton) return GotoGarage();
  GotoEndless();
}

void DailyGoalsManager::GotoEndless() {
  saved::fuelScene.set(0);
  saved::crashScene.set(0);
  saved::GameMode.set(int(GameMode::Endless));
  LoadGamePlay();
}

void DailyGoalsManager::GotoGarage() {
  menu->slideOut(Panel::Awards, MainMenuScript::screenPanelLeftAxis);
  menu->GoToGaragePanel();
}

}  // namespace cc
