#include "content/screens/race_purse.h"

#include "content/sounds/sounds.h"
#include "core/options_handler.h"
#include "platform/audio/audio_source.h"
#include "platform/tween/tween_animation.h"
#include "world/race_won_reward.h"

namespace cc {
namespace {

using namespace anchor;
using namespace theme;

constexpr float kPurseCoin = 40;

// One kind of coin, counted out a coin at each step of the tween of the glow behind it, which goes out at the end.
struct PurseRow {
  Ref<Text> count;
  Ref<TweenAnimation> steps;
};

PurseRow addPurseRow(const Widget& purse, const Sprite& coin, vec2 side, Ref<EndlessRaceWonReward> reward,
                     void (EndlessRaceWonReward::*paid)()) {
  const Widget kind = purse.group("Coins", {130, kPurseCoin}).at(side);
  const Ref<Object> glow = kind.shine(kPurseCoin * 2).at(kLeft, {-kPurseCoin / 2, 0}).object();
  kind.image(coin, kPurseCoin).at(kLeft);
  const Ref<Text> count = kind.number("0", 30).at(kLeft, {kPurseCoin + 10, 0});
  // Unscaled, for the panel stands over a stopped clock; each step then takes a frame.
  const auto steps = glow->add<TweenAnimation>([glow, reward, paid](TweenAnimation& self) {
    return tween::value(glow, 0, 1, self.duration, [](float) {})
        .ease(Ease::Linear)
        .loops(Tween::kForever)
        .unscaled()
        .onStep(reward, [reward, paid] { (*reward.*paid)(); });
  });
  return {count, steps};
}

}  // namespace

Widget addRacePurse(Widget parent) {
  const Widget purse = parent.group("Purse", {320, kPurseCoin});
  const auto reward = purse->add<EndlessRaceWonReward>();
  reward->paidGold = QJ_OptionsHandler::kOutrunCoins;
  reward->CoinGet = clip(Sound::CoinGet);
  reward->audioSource = purse->add<AudioSource>();
  reward->audioSource->ignoreListenerPause = true;
  const PurseRow gold =
      addPurseRow(purse, sprites::goldCoin(), kLeft, reward, &EndlessRaceWonReward::OnStepCompleteGold);
  const PurseRow silver =
      addPurseRow(purse, sprites::silverCoin(), anchor::kRight, reward, &EndlessRaceWonReward::OnStepCompleteSilver);
  gold.count->color = kGold;
  reward->goldCoins = gold.count;
  reward->goldAnimation = gold.steps;
  reward->SilverCoins = silver.count;
  reward->silverAnimation = silver.steps;
  return purse;
}

}  // namespace cc
