/*
 * Lists the day's goals in the pause menu and on the results screen, where a done goal can be
 * claimed on the spot and an open one skipped for an ad. The shared goal state decides each
 * action, and a row is redrawn after its goal has moved on. In a pause, a claim lets time creep
 * for the coin effect; on the results screen the panel slides away by itself once nothing is left
 * to claim.
 */
#include "rewards/daily_goals_run_panel.h"

#include "core/game_play_handler.h"
#include "platform/analytics/analytics.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"

namespace cc {
namespace {

constexpr float kCoinSeconds = 1;
constexpr float kClaimTimeScale = 0.01f;
constexpr float kStaySeconds = 2;
constexpr float kSlideSeconds = 1;
constexpr float kOffScreenX = 1040;

}  // namespace

void DailyGoalGamePlay::OnEnable() {
  // The tracker saves the run's figures in this same frame, perhaps after the panel has opened.
  startRoutine(refreshSoon());
  showGoals();
  GoldCoinParticle->setActive(false);
  if (!GameOver) return;
  analytics::send("DailyGoalGameOver");
  leaveWhenAllClaimed();
}

Routine DailyGoalGamePlay::refreshSoon() {
  co_await NextFrame();
  showGoals();
}

void DailyGoalGamePlay::showGoals() const {
  for (int goal = 0; goal < kGoalsPerDay; ++goal) rows[goal].show(goal);
}

void DailyGoalGamePlay::ClaimDailyGoal(int goalNo) {
  if (!claimGoal(goalNo)) return;
  rows[goalNo].show(goalNo);
  rows[goalNo].stamp();
  // The earlier claim's routine would otherwise hide the new coins and stop time before their
  // second is up.
  stopRoutine(coinsRoutine);
  coinsRoutine = startRoutine(showCoins());
  if (GameOver) leaveWhenAllClaimed();
}

// A resume closes the panel, which ends this before it can stop time again.
Routine DailyGoalGamePlay::showCoins() {
  GoldCoinParticle->setActive(false);
  GoldCoinParticle->setActive(true);
  if (!GameOver) Time::setTimeScale(kClaimTimeScale);
  // Counted in real time: at a scale of 0.01, one game second would last 100 real ones.
  co_await RealSeconds(kCoinSeconds);
  GoldCoinParticle->setActive(false);
  if (!GameOver) Time::setTimeScale(0);
}

void DailyGoalGamePlay::leaveWhenAllClaimed() {
  // Open goals do not hold the panel; a goal that is done but unclaimed does.
  if (countGoals(GoalState::Done) == 0) startRoutine(slideAway());
}

Routine DailyGoalGamePlay::slideAway() {
  co_await Seconds(kStaySeconds);
  tween::moveLocal(object(), tween::kX, kOffScreenX, kSlideSeconds);
  co_await Seconds(kSlideSeconds);
  object()->setActive(false);
}

void DailyGoalGamePlay::ShowRewardedAd(int objNumber) {
  if (!AdsManager::isAdReady()) return VexoFailed();
  AdsManager::showAdFor(this, [this, objNumber] { Vexoreward(objNumber); });
  ++QJ_GamePlayHandler::Instance()->adcounter;
}

void DailyGoalGamePlay::Vexoreward(int goalNo) {
  if (skipGoal(goalNo)) rows[goalNo].show(goalNo);
}

void DailyGoalGamePlay::VexoFailed() {
  const Ref<Object> box = ReasonText->object()->parent();
  ReasonText->text = AdsManager::kNotAvailableText;
  box->setActive(true);
  tween::restart(box);
}

}  // namespace cc
