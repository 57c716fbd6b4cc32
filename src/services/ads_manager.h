#pragma once

#include "platform/ads/rewarded_ad.h"

namespace cc {

// Holds the launch's one rewarded ad, for the whole process.
class AdsManager : public Component {
 public:
  static constexpr const char* kNotAvailableText = "SORRY! AD not available at this time";

  std::shared_ptr<RewardedAd> rewardBasedVideo;
  int interstialAdCounter = 0;    // ads shown in this launch
  bool gamePaused = false;        // the run's pause menu is open
  bool recordEventsOnce = false;  // the next loading screen reports the mode

  // Empty when no scene holds one.
  static Ref<AdsManager> Instance();

  static void setGamePaused(bool paused) {
    if (const Ref<AdsManager> manager = Instance()) manager->gamePaused = paused;
  }

  // There is a manager, and it holds a loaded ad.
  static bool isAdReady();
  // Shows the ad for one button. Exactly one handler runs, once, unless `owner` is gone by then: `reward` when the ad
  // was watched to its end, `failure` when it was closed early or, at once, when none is ready.
  static void showAdFor(Ref<Entity> owner, std::function<void()> reward, std::function<void()> failure = {});

  void ShowAdmobRewardedVideo();
  // The same, but asks for a new ad when none is held.
  void ShowRewardedVideoAd();
  void RequestRewardBasedVideo(const std::string& rewardedID);
  // Pays the results screen's double coins, if that button started the ad.
  void RewardAd();

 private:
  void Awake() override;
  void onEarnedReward();
  void onClosed();

  static inline Ref<AdsManager> _instance;
};

}  // namespace cc
