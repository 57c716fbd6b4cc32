#pragma once

#include "platform/ads/rewarded_ad.h"
#include "platform/bridge/presenter.h"

namespace cc {

// Stands in for the ad service with a card of our own that closes itself after a countdown.
class HouseAds : public System {
 public:
  static constexpr float kCardSeconds = 5;

  explicit HouseAds(bool inStock = true) : inStock_(inStock) {}

  bool inStock() const { return inStock_; }
  void show(std::shared_ptr<RewardedAd> ad);

  void beginFrame(float realSeconds) override;

 private:
  void close();

  bool inStock_;
  std::shared_ptr<RewardedAd> showing_;
  Presenter::AdCard card_;
  float secondsLeft_ = 0;
  bool dismissed_ = false;
};

}  // namespace cc
