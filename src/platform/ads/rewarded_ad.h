#pragma once

#include <memory>

#include "platform/scene/event.h"

namespace cc {

// One rewarded video. Notifications come at the start of a frame.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  Event<> earnedReward;  // before `closed`, and only when it was watched to the end
  Event<> closed;

  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  // The game is suspended and silent until it closes.
  virtual void show() = 0;
};

namespace ads {

struct AdapterStatus {
  std::string name;
  bool ready;
};

inline constexpr const char* kSampleRewardedUnit = "sample-rewarded";

void initialize(std::function<void(const std::vector<AdapterStatus>&)> done);
std::shared_ptr<RewardedAd> newRewardedAd(std::string unitId);

}  // namespace ads
}  // namespace cc
