/*
 * Pays out a purse one event per coin. OnEnable sets both totals and starts a looping tween for
 * each metal, whose steps call the OnStepComplete methods. These share payOne, which lowers the
 * total, and raise the coin event only when it reports a coin.
 */
#include "world/race_won_reward.h"

#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/scene/random.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr float kCountDownSeconds = 3;

void beginCount(int coins, Text& label, TweenAnimation& animation, const char* metal) {
  label.text = std::to_string(coins);
  animation.object()->setActive(true);
  // One loop counts one coin, so 60 coins at time scale 1 take 0.05 s each and 3 s together. The
  // count must be above zero, which both totals in OnEnable are.
  animation.duration = Time::timeScale() * kCountDownSeconds / float(coins);
  animation.restart();
  logging::info(fmt::format("{} Animation Duration {}", metal, animation.duration));
}

}  // namespace

void EndlessRaceWonReward::OnEnable() {
  totalGoldCoins = paidGold > 0 ? paidGold : Random::range(50, 100);
  totalsilverCoins = Random::range(5, 21);
  beginCount(totalGoldCoins, *goldCoins, *goldAnimation, "Gold");
  beginCount(totalsilverCoins, *SilverCoins, *silverAnimation, "Silver");
}

// A panel closed before its count is out still pays the rest.
void EndlessRaceWonReward::OnDisable() {
  // The totals end at zero, so a later step cannot pay the same coins again.
  for (; totalGoldCoins > 0; --totalGoldCoins) OnGetGoldCoin.raise();
  for (; totalsilverCoins > 0; --totalsilverCoins) OnGetSilverCoin.raise();
}

bool EndlessRaceWonReward::payOne(int& coinsLeft, Text& label, TweenAnimation& animation) {
  // The label has already shown 0 by now; the step after the last coin hides the tween's object,
  // and no event is raised.
  if (coinsLeft <= 0) {
    animation.object()->setActive(false);
    return false;
  }
  label.text = std::to_string(--coinsLeft);
  audioSource->playOneShot(CoinGet);
  return true;
}

void EndlessRaceWonReward::OnStepCompleteGold() {
  if (payOne(totalGoldCoins, *goldCoins, *goldAnimation)) OnGetGoldCoin.raise();
}

void EndlessRaceWonReward::OnStepCompleteSilver() {
  if (payOne(totalsilverCoins, *SilverCoins, *silverAnimation)) OnGetSilverCoin.raise();
}

}  // namespace cc
