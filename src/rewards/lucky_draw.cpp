/*
 * Runs the lucky draw from the button press to the payout. A rewarded ad that completes starts the
 * wheel, the card shows the result, and the prize is paid only when the player collects it. The
 * wheel holds the prize in between, so this class reads its index and waiting flag and keeps no
 * copy. VoucherBadges is refreshed both after collecting and when the panel is left.
 */
#include "rewards/lucky_draw.h"

#include "core/saved_keys.h"
#include "garage/car_save_keys.h"
#include "garage/voucher_badges.h"
#include "platform/analytics/analytics.h"
#include "platform/tween/tween.h"
#include "rewards/fortune_wheel.h"
#include "rewards/reward_pop_up.h"
#include "services/ads_manager.h"

namespace cc {
namespace {

constexpr vec3 kCardRest{280, 0, 0};
constexpr float kCardFlightSeconds = 0.25f;
constexpr float kCardSize = 2;

struct WheelPrize {
  const saved::Int* counter;
  int amount;
};

// Indexed by prize number, so the order of the entries must match the wheel. Entry 4 is the car,
// which is not a counter, hence its null pointer.
const std::array<WheelPrize, kWheelSectors>& wheelPrizes() {
  static const std::array<WheelPrize, kWheelSectors> prizes{{{&saved::WF_FreePaint, 1},
                                                             {&saved::WF_FreeDecals, 1},
                                                             {&saved::WF_FreeEngineUpgrades, 1},
                                                             {&saved::AWARDPOINTS, 3},
                                                             {nullptr, 0},
                                                             {&saved::Currency, 50},
                                                             {&saved::WF_FreeModification, 1},
                                                             {&saved::Currency, 100},
                                                             {&saved::WF_FreeRims, 1}}};
  return prizes;
}

}  // namespace

// A number outside 0 to 8 pays nothing. The car has to return before the table is read, since its
// entry has no counter to add to. Prize 5 pays twice: 50 to Currency from the table, then 2 to
// AWARDPOINTS.
void payWheelPrize(int prize) {
  if (prize < 0 || prize >= kWheelSectors) return;
  constexpr int kCarPrize = 4, kCoinsAndSilver = 5, kSilverWithCoins = 2;
  if (prize == kCarPrize) return CarSaveKeys(LuckyDraw::kPrizeCar).owned().set(1);
  const WheelPrize& paid = wheelPrizes()[prize];
  paid.counter->add(paid.amount);
  if (prize == kCoinsAndSilver) saved::AWARDPOINTS.add(kSilverWithCoins);
}

void LuckyDraw::OnEnable() { listen(menu->luckyDrawLeft, &LuckyDraw::CloseLuckyDrawPanel); }

// After the panel has gone, by the back key.
void LuckyDraw::CloseLuckyDrawPanel() { VoucherBadges::ShowIndicators(); }

void LuckyDraw::GoToLuckyDraw() {
  menu->TurnOnBackBtn();
  luckyDrawCard->setActive(false);
  adNotAvailable->setActive(false);
  menu->slideIn(Panel::LuckyDraw, MainMenuScript::panelRightAxis);
  analytics::send("LuckyDrawBtnPressed_v1292");
}

void LuckyDraw::GetFreeCoins() {
  analytics::send("FreeCoinsAd_BtnClick_v1292");
  ShowAD();
}

void LuckyDraw::ShowAD() {
  analytics::send("LuckyDrawAd_ButtonPressed_v1292");
  // With no ad ready the notice goes up and the wheel stays still.
  if (!AdsManager::isAdReady()) return adNotAvailable->setActive(true);
  analytics::send("LuckyDrawRewardedAd_Started_v1292");
  adNotAvailable->setActive(false);
  // The wheel starts from the first callback alone; the second brings back the notice hidden just
  // above.
  AdsManager::showAdFor(
      this, [this] { Vexoreward(); }, [this] { adNotAvailable->setActive(true); });
}

void LuckyDraw::Vexoreward() {
  analytics::send("FreeCoinsAd_Complete_v1292");
  fortuneWheelManager->StartSpin();
}

// The pop-up activates and grows the card while a second tween carries it from the wheel's
// reference position to its resting place in a quarter of a second.
void LuckyDraw::LuckyDrawCardAnim() {
  popUp->ShowCardAnim(luckyDrawCard, 2, kCardSize);
  const vec3 from = fortuneWheelManager->referencePosition->localPosition();
  luckyDrawCard->setLocalPosition(from);
  tween::moveLocal(luckyDrawCard, kCardRest, kCardFlightSeconds);
}

// takePrize() clears the waiting flag as it answers, so a second tap, or one before a prize is
// decided, pays nothing. rewardIndex is paid out before ResetPanel() runs.
void LuckyDraw::CollectLuckyDrawReward() {
  if (!fortuneWheelManager->takePrize()) return;
  analytics::send("MainMenu_GetFreeCoins_Rewarded_Completed_v1292");
  payWheelPrize(fortuneWheelManager->rewardIndex);
  menu->ResetUIInfo();
  menu->PlayBtnSound(MenuSound::Coin);
  luckyDrawCard->setActive(false);
  fortuneWheelManager->ResetPanel();
  VoucherBadges::ShowIndicators();
}

}  // namespace cc
