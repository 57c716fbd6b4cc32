/*
 * Plays a rewarded ad as a card with a countdown while the engine is suspended. An ad is loaded,
 * then shown once; beginFrame counts down in real time, and close resumes the engine and raises
 * the ad's events.
 */
#include "platform/ads/house_ads.h"

#include "platform/bridge/notifications.h"

namespace cc {
namespace {

// Frame lengths are floats: two hundred frames of 0.025 s must still make five seconds.
constexpr float kCountdownSlack = 1e-3f;

class HouseAd : public RewardedAd, public std::enable_shared_from_this<HouseAd> {
 public:
  void load() override {
    // The callback holds a shared pointer, so the ad outlives its caller until the next frame.
    notifyNextFrame([ad = shared_from_this()] { ad->loaded_ = engine().system<HouseAds>().inStock(); });
  }

  bool isLoaded() const override { return loaded_; }

  void show() override {
    // Uses the load up: showing again takes another load.
    if (std::exchange(loaded_, false)) engine().system<HouseAds>().show(shared_from_this());
  }

 private:
  bool loaded_ = false;
};

}  // namespace

void HouseAds::show(std::shared_ptr<RewardedAd> ad) {
  showing_ = std::move(ad);
  secondsLeft_ = kCardSeconds;
  dismissed_ = false;
  engine().setSuspended(true);
  // Without a card maker the countdown still runs and ends in the reward.
  if (const auto& makeCard = engine().system<Presenter>().adCard) {
    card_ = makeCard([this] { dismissed_ = true; });
    card_.showProgress(secondsLeft_, 0);
  }
}

void HouseAds::beginFrame(float realSeconds) {
  if (!showing_) return;
  // Time spent out of focus doesn't count toward the reward.
  if (engine().focused() && !dismissed_) secondsLeft_ -= realSeconds;
  if (dismissed_ || secondsLeft_ < kCountdownSlack) {
    close();
  } else if (card_.root) {
    card_.showProgress(secondsLeft_, 1 - secondsLeft_ / kCardSeconds);
  }
}

void HouseAds::close() {
  // The slot is emptied before the events are raised, so a handler may show another ad at once;
  // the local pointer keeps this one alive meanwhile.
  const std::shared_ptr<RewardedAd> ad = std::exchange(showing_, {});
  if (card_.root) card_.root->setActive(false);
  destroy(std::exchange(card_, {}).root);
  engine().setSuspended(false);
  // A dismissed card earns nothing, and a reward is raised before closed.
  if (!dismissed_) ad->earnedReward.raise();
  ad->closed.raise();
}

void ads::initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
  notifyNextFrame([done = std::move(done)] { done({{"House", engine().system<HouseAds>().inStock()}}); });
}

std::shared_ptr<RewardedAd> ads::newRewardedAd(std::string) { return std::make_shared<HouseAd>(); }

}  // namespace cc
