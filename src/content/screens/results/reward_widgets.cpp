/*
 * Supplies widgets for the results and the card reward: wallets, an entrance pop, a burst of
 * falling coins, goal rows and rating stars. The pop and the burst are components that start when
 * their object is enabled, so a caller builds a widget, keeps it hidden and shows it to play the
 * effect. Both run on unscaled time and so go on while the game clock is stopped.
 */
#include "content/screens/results/reward_widgets.h"

#include "content/sounds/sounds.h"
#include "core/saved_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/animator.h"
#include "platform/tween/tween_animation.h"
#include "rewards/daily_goals.h"
#include "rewards/rate_us.h"
#include "rewards/wallet_text.h"

namespace cc {
namespace {

using namespace theme;

void addWallet(const Widget& row, const Sprite& coin, SavedKey<int> wallet, std::string name) {
  row.chip(coin, "").part("value").named(std::move(name))->add<WalletText>(wallet);
}

void addFallingCoin(const Widget& shower, int number) {
  constexpr float kSeconds = 1, kGravity = 1500, kGoldenRatio = 0.618f;
  // Multiples of 0.618 wrapped to below 1 scatter the coins without a random source: coins 0 to 3
  // get 0, 0.618, 0.236 and 0.854, the same in every shower.
  const float spread = std::fmod(float(number) * kGoldenRatio, 1.f);
  // The upward speed varies by the square of the number: for coin 5, 25 % 17 is 8, which gives 420
  // + 8 * 22 = 596.
  const vec2 velocity{(spread - 0.5f) * 620, 420 + float(number * number % 17) * 22};
  const Widget coin = shower.image(sprites::goldCoin(), 36);
  const auto place = [coin, velocity, spread](float time) {
    coin->setLocalPosition({velocity.x * time, (velocity.y - kGravity * time / 2) * time, 0});
    coin->setLocalScale({std::cos(time * 12 + spread * 6), 1, 1});
    // Opaque up to 0.75 s, then fading to nothing at 1 s.
    coin.get<Image>()->setAlpha(clamp01((kSeconds - time) * 4));
  };
  coin->add<TweenAnimation>([coin, place](TweenAnimation&) {
        // Running evenly from 0 to kSeconds in kSeconds makes the value the elapsed time in
        // seconds, as the formulas in place need.
        return tween::value(coin.object(), 0, kSeconds, kSeconds, place).ease(Ease::Linear).unscaled();
      })
      ->playOnEnable = true;
}

AnimationClip starWave(const std::vector<Widget>& stars) {
  AnimationClip wave{.length = 1.6f, .loop = true};
  for (float start = 0; const Widget& star : stars) {
    const Curve swell{{{start, 1}, {start + 0.2f, 1.25f}, {start + 0.4f, 1}}, Curve::Shape::Smooth};
    wave.tracks.push_back({swell, [star](float scale) { star->setLocalScale(vec3(scale)); }});
    // A swell lasts 0.4 s and begins 0.12 s after the one before, so the third star moves from
    // 0.24 to 0.64 s. What is left of the 1.6 s is a pause, which shrinks as stars are added.
    start += 0.12f;
  }
  return wave;
}

}  // namespace

void addWallets(const Widget& parent) {
  const Widget row = parent.row().at(anchor::kTopRight, {-kMargin, -30});
  addWallet(row, sprites::silverCoin(), saved::AWARDPOINTS, "wallet.silver");
  addWallet(row, sprites::goldCoin(), saved::Currency, "wallet.gold");
}

Widget popsIn(const Widget& widget) {
  widget.pivot(anchor::kCenter)
      ->add<TweenAnimation>([](TweenAnimation& self) {
        // Set at each play, so a widget that is shown again pops again. The tween ends at scale 1,
        // so a widget with another resting scale would lose it.
        self.object()->setLocalScale(vec3(0.6f));
        return tween::scale(self.object(), vec3(1), 0.25f).ease(Ease::OutBack).unscaled();
      })
      ->playOnEnable = true;
  return widget;
}

Widget addCoinShower(const Widget& parent) {
  constexpr int kCoins = 18;
  const Widget shower = parent.group("CoinShower", vec2(0)).hidden();
  for (int number = 0; number < kCoins; ++number) addFallingCoin(shower, number);
  const auto chime = shower->add<AudioSource>();
  chime->clip = clip(Sound::Reward);
  chime->playOnEnable = chime->ignoreListenerPause = true;
  return shower;
}

GoalRowWidget addGoalRow(const Widget& parent, int goal, vec2 size, float buttonRoom) {
  constexpr float kInset = 24, kRewardRoom = 124, kCountRoom = 92;
  const bool roomy = size.y > 80;
  // At least 164 stays free on the right, enough for the claim button's 146 + 14 = 160. A
  // buttonRoom of 160 raises that to 160 + 124 = 284.
  const float textRoom = size.x - kInset - std::max(buttonRoom + kRewardRoom, 164.f);
  const Widget root = parent.panel(size);
  GoalRow row;
  row.description =
      root.label("", roomy ? 22 : 18).color(kWhite).at(anchor::kLeft, {kInset, size.y * 0.17f}).width(textRoom);
  row.slider = root.bar({textRoom - kCountRoom, roomy ? 14 : 10}, kOrange, kGold)
                   .at(anchor::kLeft, {kInset - 3, -size.y * 0.22f});
  row.mileStone = root.caption("").at(anchor::kLeft, {kInset + textRoom - kCountRoom + 8, -size.y * 0.22f});

  const Widget reward = root.row(6).at(anchor::kRight, {-buttonRoom - kInset, 0});
  reward.image(sprites::goldCoin(), 30);
  reward.number(std::to_string(kGoalGold), 26).color(kGold);
  row.reward = reward;

  const Widget claim = root.button(fmt::format("goal.claim.{}", goal), fmt::format("+{}", kGoalGold), Style::Green);
  row.claimBtn =
      claim.size({146, kSmallestControl}).at(anchor::kRight, {-14, 0}).withIcon(sprites::goldCoin()).pulsing();
  row.recievedReward =
      root.tag("CLAIMED", Style::Cyan, {128, 36}).at(anchor::kRight, {-22, 0}).pivot(anchor::kCenter).turned(6);
  return {root, row};
}

Widget addRatingStars(const Widget& parent, Ref<GUI_RateUs> prompt) {
  const Widget row = parent.row(8);
  std::vector<Widget> blanks;
  for (int star = 1; star <= GUI_RateUs::kStars; ++star) {
    const Widget spot =
        row.hotspot(fmt::format("rate.star.{}", star), vec2(64)).onClick(prompt, &GUI_RateUs::StarClick, star);
    blanks.push_back(spot.image(sprites::emptyStar(), 58));
    // Stars count from 1 for StarClick and from 0 in starFills. The fill is an image apart from
    // the blank, so its pop and the wave scale different objects.
    prompt->starFills[star - 1] = popsIn(spot.image(sprites::star(), 62).hidden());
  }
  prompt->animator = row->add<Animator>();
  prompt->animator->states["Wave"] = starWave(blanks);
  prompt->animator->defaultState = "Wave";
  return row;
}

}  // namespace cc
