/*
 * Keeps at most one rewarded ad and carries it from request to show to close. A request replaces
 * the held ad and attaches the manager's own handlers, and showAdFor adds a caller's pair to that
 * same ad. Closing drops the ad, so another must be requested before the next show. Double coins
 * are paid through a static flag, other rewards through the caller's handlers.
 */
#include "services/ads_manager.h"

#include "core/options_handler.h"
#include "core/singleton.h"
#include "platform/base/log.h"
#include "platform/scene/date.h"
#include "rewards/double_coins.h"
#include "services/ad_initialize.h"
#include "services/analytics_manager.h"

namespace cc {
namespace {

void logAdEnd() {
  if (!QJ_OptionsHandler::instance) return;
  logging::info("Admob closed: " + QJ_OptionsHandler::instance->object()->name);
  logging::info("showing large banner: " + Date::toText(Date::now()));
}

}  // namespace

void AdsManager::Awake() { claimInstance(_instance, this); }

Ref<AdsManager> AdsManager::Instance() {
  if (_instance) return _instance;
  // A caller that comes before Awake still gets the manager, found in the scene and claimed here.
  if (const Ref<AdsManager> found = findComponent<AdsManager>()) {
    claimInstance(_instance, found.get());
  } else {
    logging::info("Error");
  }
  return _instance;
}

bool AdsManager::isAdReady() {
  return _instance && _instance->rewardBasedVideo && _instance->rewardBasedVideo->isLoaded();
}

void AdsManager::showAdFor(Ref<Entity> owner, std::function<void()> reward, std::function<void()> failure) {
  if (!isAdReady()) {
    if (failure) failure();
    return;
  }
  // The handlers hang on this very ad, so no later ad can pay them.
  RewardedAd& ad = *_instance->rewardBasedVideo;
  // Shared by both handlers, which outlive this call; it tells the close of a watched ad from an
  // early one.
  const auto earned = std::make_shared<bool>(false);
  ad.earnedReward.subscribe(owner, [earned, reward] {
    // A second earned event finds the flag set and pays nothing.
    if (!std::exchange(*earned, true)) reward();
  });
  ad.closed.subscribe(owner, [earned, failure] {
    if (!*earned && failure) failure();
  });
  _instance->ShowAdmobRewardedVideo();
}

void AdsManager::ShowAdmobRewardedVideo() {
  if (!rewardBasedVideo || !rewardBasedVideo->isLoaded()) return;
  rewardBasedVideo->show();
  ++interstialAdCounter;
  if (const auto reporter = FirebaseAnalyticsManager::instance()) {
    reporter->ADmobinterstial_impression(interstialAdCounter);
  }
}

// While an ad is held but not yet loaded this does nothing, so a pending request is not replaced.
void AdsManager::ShowRewardedVideoAd() {
  if (rewardBasedVideo) {
    ShowAdmobRewardedVideo();
  } else {
    RequestRewardBasedVideo(adInitialize::RewardedIdSample);
  }
}

void AdsManager::RequestRewardBasedVideo(const std::string& rewardedID) {
  rewardBasedVideo = ads::newRewardedAd(rewardedID);
  rewardBasedVideo->earnedReward.subscribe(this, &AdsManager::onEarnedReward);
  rewardBasedVideo->closed.subscribe(this, &AdsManager::onClosed);
  rewardBasedVideo->load();
}

void AdsManager::RewardAd() {
  // The flag is cleared even when there is no DoubleCoins to pay, so one request cannot be paid
  // twice.
  if (std::exchange(*DoubleCoins::isDouble, false) && DoubleCoins::ins) DoubleCoins::ins->CoinDoubled();
}

void AdsManager::onEarnedReward() {
  logAdEnd();
  RewardAd();
}

void AdsManager::onClosed() {
  rewardBasedVideo.reset();
  logAdEnd();
  // A double-coins ad that was closed early must not be paid by the next one.
  DoubleCoins::isDouble = false;
}

}  // namespace cc
