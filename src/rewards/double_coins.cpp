/*
 * Requests a rewarded ad for the results screen's coins and records the outcome: a reward saves
 * DoubleCoin and raises check, while a lack of ads turns the button off and gives the reason.
 */
#include "rewards/double_coins.h"

#include "core/saved_keys.h"
#include "platform/analytics/analytics.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"

namespace cc {

void DoubleCoins::Start() {
  if (!ins) ins = this;
  // Static, so a reward from an earlier screen would still be standing here.
  check = false;
}

void DoubleCoins::WatchVideoAD() {
  if (!AdsManager::Instance()) return;
  analytics::send("LevelComplete_DoubleCoins_ButtonPressed");
  ShowAD();
}

void DoubleCoins::ShowAD() {
  if (!AdsManager::isAdReady()) return VexoFailed();
  isDouble = true;
  AdsManager::Instance()->ShowRewardedVideoAd();
  analytics::send("LevelComplete_DoubleCoins_Rewarded_Start");
}

void DoubleCoins::VexoFailed() {
  playAdButton->interactable = false;
  reason->text = AdsManager::kNotAvailableText;
}

void DoubleCoins::CoinDoubled() {
  analytics::send("LevelComplete_DoubleCoins_Rewarded_Complete_v1296");
  saved::DoubleCoin.set(1);
  check = true;
}

}  // namespace cc
