/*
 * Brings up the ad service when its object wakes. A routine waits for the web view to warm up,
 * initialises the ads, and a frame's end later asks the ads manager for a rewarded ad.
 */
#include "services/ad_initialize.h"

#include "platform/base/log.h"
#include "platform/bridge/bridge.h"
#include "services/ads_manager.h"

namespace cc {
namespace {

void logAdapters(const std::vector<ads::AdapterStatus>& adapters) {
  for (const auto& [name, ready] : adapters) {
    logging::info("Adapter: " + name + (ready ? " is initialized." : " not ready."));
  }
}

}  // namespace

void adInitialize::Awake() {
  // Must come before the next line, which copies the unit for AdsManager's own later requests.
  if (isTesting) admobRewardedVideo = ads::kSampleRewardedUnit;
  RewardedIdSample = admobRewardedVideo;
  Instance = this;
  Time::setTimeScale(1);
  startRoutine(startService());
}

Routine adInitialize::startService() {
  bridge::startWebViewWarmUp();
  while (!bridge::isWebViewWarm()) co_await NextFrame();
  ads::initialize(logAdapters);
  co_await EndOfFrame();
  // The flag is cleared as it is read, so while it stays cleared another Awake initialises the ads
  // again but requests none.
  if (std::exchange(*initializeOnce, false)) requestAdmobRewarded();
}

void adInitialize::requestAdmobRewarded() {
  if (const auto manager = AdsManager::Instance()) manager->RequestRewardBasedVideo(admobRewardedVideo);
}

void adInitialize::showRewardedVexoAD() {
  if (const auto manager = AdsManager::Instance()) manager->ShowRewardedVideoAd();
}

}  // namespace cc
