#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"

namespace cc {

// Starts the ad service and asks for the launch's rewarded ad.
class adInitialize : public Component {
 public:
  static inline Ref<adInitialize> Instance;
  static inline Static<std::string> RewardedIdSample{""};
  static inline Static<bool> initializeOnce{true};

  std::string admobRewardedVideo;  // the ad unit
  bool isTesting = false;

  void requestAdmobRewarded();
  void showRewardedVexoAD();

 private:
  void Awake() override;
  Routine startService();
};

}  // namespace cc
