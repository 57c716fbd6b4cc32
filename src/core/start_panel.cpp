/*
 * Sells or gives out boosts before a run and lists the day's goals. A purchase with coins goes
 * straight to grant(), while an ad goes through WatchVideoAD(), whose callbacks end in
 * OnPressADsButton() or VexoFailed(). Both ways meet in apply(), which changes the car, the coin
 * flag or the player's lives. The free booster takes a detour: its ad starts an animation, and
 * OnCompleteAnimation() draws the boost.
 */
#include "core/start_panel.h"

#include "core/car/car_controller.h"
#include "core/dashboard_display.h"
#include "core/game_play_handler.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "platform/analytics/analytics.h"
#include "platform/scene/animator.h"
#include "platform/scene/random.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"
#include "rewards/daily_goals.h"
#include "services/ads_manager.h"

namespace cc {
namespace {

constexpr const char* kNotEnoughCoins = "Not Enough Coins";
constexpr const char* kNothingDrawn = "No boost this time";
constexpr const char* kBoughtTick = "Bought";
constexpr const char* kBoostNames[] = {"NOS", "Coins", "Hit"};  // in analytics, for boosts 1 to 3

bool isBoost(int boost) { return boost >= QJ_StartPanel::kNos && boost <= QJ_StartPanel::kExtraLife; }

}  // namespace

void QJ_StartPanel::Start() {
  DoubleCoin = false;
  // Looks for the car at once instead of waiting for the first frame's update.
  Update();
  showGoals();
}

void QJ_StartPanel::showGoals() {
  const DailyGoals& goals = todaysGoals();
  // The shorter of the goal list and the text rows sets the count, and goalsStars needs an entry
  // for each row shown.
  for (int goal = 0; goal < std::min<int>(kGoalsPerDay, std::ssize(showDailyGoalsTxts)); ++goal) {
    showDailyGoalsTxts[goal]->text = goals[goal].objDes;
    goalsStars.at(goal)->sprite = goalState(goal) == GoalState::Open ? StarSprite : TickSprite;
  }
}

void QJ_StartPanel::Update() {
  if (!carController && QJ_PlayerHandler::instance) carController = QJ_PlayerHandler::instance->carController;
}

void QJ_StartPanel::show(const std::string& message) {
  ReasonText->text = message;
  ReasonText->object()->parent()->setActive(true);
  tween::restart(ReasonText->object()->parent());
}

// An unknown boost costs nothing.
void QJ_StartPanel::OnPressCoinsButton(int boost) {
  // The balance is tested before the boost number, so a poor player gets the message even for an
  // unknown boost.
  if (saved::AWARDPOINTS.get() < kPrice) return show(kNotEnoughCoins);
  if (!isBoost(boost)) return;
  saved::AWARDPOINTS.set(saved::AWARDPOINTS.get() - kPrice);
  grant(boost);
}

void QJ_StartPanel::grant(int boost) {
  apply(boost);
  const Ref<Object> panels[] = {NOSPanel, CoinsPanel, PickUPPanel};
  // Boosts count from 1 and the array from 0: kDoubleCoins, 2, ticks CoinsPanel at index 1.
  // Callers must have checked isBoost() first.
  panels[boost - 1]->find(kBoughtTick)->setActive(true);
}

void QJ_StartPanel::apply(int boost) {
  if (boost == kNos) carController->NosPick();
  if (boost == kDoubleCoins) DoubleCoin = true;
  if (boost != kExtraLife) return;
  QJ_PlayerHandler& player = *QJ_PlayerHandler::instance;
  ++player.livesCount;
  if (const auto hud = findComponent<WVB_UIDashboardDisplay>()) {
    hud->chances->setFillAmount(float(player.livesCount) / QJ_PlayerHandler::kFullLives);
  }
}

void QJ_StartPanel::WatchVideoAD(int boost) {
  // Kept in a field because the ad's completion callback passes no boost number.
  ButtonNumber = boost;
  if (!AdsManager::Instance()) return;
  // The free booster, 4, has no entry in kBoostNames, so this check also guards the index.
  if (isBoost(boost)) analytics::send(fmt::format("SP_ButtonPressed_{}", kBoostNames[boost - 1]));
  if (!AdsManager::isAdReady()) return VexoFailed();
  if (isBoost(boost)) analytics::send(fmt::format("SP_AdStart_{}", kBoostNames[boost - 1]));
  ++QJ_GamePlayHandler::Instance()->adcounter;
  AdsManager::showAdFor(
      this, [this] { OnPressADsButton(); }, [this] { VexoFailed(); });
}

void QJ_StartPanel::OnPressADsButton() {
  if (isBoost(ButtonNumber)) {
    analytics::send(fmt::format("SP_AdComplete_{}", kBoostNames[ButtonNumber - 1]));
    return grant(ButtonNumber);
  }
  if (ButtonNumber != kFreeBooster) return;
  // Clears the result of an earlier draw before the animation runs.
  for (const Ref<Object>& tick : {NosTick, CoinsTick, PickUpTick}) tick->setActive(false);
  drawAnimator->setEnabled(true);
}

void QJ_StartPanel::VexoFailed() {
  show(AdsManager::kNotAvailableText);
  for (const Ref<Control>& button : {NOSADButton, CoinADButton, PickUpADButton, FreeBoosterButton}) {
    button->interactable = false;
  }
}

// The draw may come up empty: one chance in four.
void QJ_StartPanel::OnCompleteAnimation() {
  // Only the marks go; boosts already applied keep their effect.
  for (const Ref<Object>& panel : {NOSPanel, CoinsPanel, PickUPPanel}) panel->find(kBoughtTick)->setActive(false);
  // Draws 0 to 3, the upper bound being excluded: 0 is the empty draw, the rest are boost numbers.
  const int drawn = Random::range(0, kExtraLife + 1);
  if (drawn == 0) return show(kNothingDrawn);
  apply(drawn);
  const Ref<Object> ticks[] = {NosTick, CoinsTick, PickUpTick};
  ticks[drawn - 1]->setActive(true);
}

}  // namespace cc
