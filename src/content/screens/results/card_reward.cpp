/*
 * Builds the bonus card page and hands its widgets to a CardPanel. addCardReward lays out the
 * page, addPrize gives the card's face an amount of gold or silver with a flight of coins, and
 * addAnimations registers the clips that scale, rock and turn the card. The clips drive the panel
 * in return: their cues call CardPanel methods at set times, so a change to a clip's keys may need
 * its cue times moved as well.
 */
#include "content/screens/results/results.h"
#include "content/screens/results/reward_widgets.h"
#include "content/sounds/sounds.h"
#include "core/game_over_panel.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/animator.h"
#include "platform/tween/tween_animation.h"
#include "rewards/card_panel.h"

namespace cc {
namespace {

using namespace theme;

const vec2 kCardSize{300, 400};

// A stream of coins from the card to the wallet that lies `walletInset` from the window's right edge.
Widget addCoinFlight(const Widget& body, const Sprite& sprite, vec2 from, float walletInset) {
  constexpr int kCoins = 6;
  const Widget flight = body.group("CoinFlight").hidden();
  for (int number = 0; number < kCoins; ++number) {
    const Widget coin = flight.image(sprite, 40).at(anchor::kCenter, from);
    // The coins share one lap and differ by a sixth in phase. At lap 0.75 coin 3 gets 0.75 + 0.5 =
    // 1.25, which wraps to 0.25: a quarter of the way across but a sixteenth of the way in height,
    // so the path curves. Lap 1 gives the same places as lap 0, which hides the seam of the loop.
    const auto place = [=](float lap) {
      const float along = std::fmod(lap + float(number) / kCoins, 1.f);
      // Worked out anew at each step, so the flight still ends at the wallet after the canvas
      // changes size.
      const vec2 wallet = Canvas::size() / 2.f - vec2(walletInset, 51);
      coin->setLocalPosition({glm::mix(from, wallet, vec2(along, along * along)), 0});
    };
    coin->add<TweenAnimation>([coin, place](TweenAnimation&) {
          return tween::value(coin.object(), 0, 1, 0.7f, place).ease(Ease::Linear).loops(Tween::kForever);
        })
        ->playOnEnable = true;
  }
  return flight;
}

// The flight hangs on the body and not on the face, so turning the card does not squeeze the
// coins. It starts from the same offset as the coin pile. Silver has the larger inset because its
// wallet stands to the left of the gold one.
CardPanel::Prize addPrize(const Widget& body, const Widget& face, bool gold) {
  const float y = gold ? 84 : -84;
  face.image(gold ? sprites::goldCoins() : sprites::silverCoins(), 120).at(-62, y);
  return {
      .label =
          face.number("", 72).named(gold ? "card.gold" : "card.silver").color(gold ? kGold : kPale).shadow().at(66, y),
      .coinAnim = addCoinFlight(body, gold ? sprites::goldCoin() : sprites::silverCoin(), {-62, y}, gold ? 174 : 356)};
}

void addAnimations(Ref<CardPanel> panel, const Widget& holder) {
  const auto size = [holder](float scale) { holder->setLocalScale(vec3(scale)); };
  // Squeezes the width alone: from 1 to 0 in one clip and from 0 to 1 in another reads as a flip,
  // with the card edge-on at the change.
  const auto turn = [holder](float width) { holder->setLocalScale({width, 1, 1}); };
  const auto rock = [holder](float degrees) { holder.turned(degrees); };
  const auto cue = [panel](float time, void (CardPanel::*method)()) {
    return AnimationClip::Cue{time, [=] { std::invoke(method, *panel); }};
  };
  const auto sound = [panel](Sound which) {
    return AnimationClip::Cue{0, [=] { panel->get<AudioSource>()->playOneShot(clip(which)); }};
  };
  constexpr auto kSmooth = Curve::Shape::Smooth;
  panel->object()->add<Animator>()->states = {
      {"CardPickUp",
       {.length = 0.5f,
        .tracks = {{{{{0, 0}, {0.3f, 1.12f}, {0.45f, 1}}, kSmooth}, size}},
        .events = {sound(Sound::PickCard), cue(0.48f, &CardPanel::EnableBlueGlow)}}},
      {"BlueGlow",
       {.length = 0.6f,
        .tracks = {{{{{0, 0}, {0.1f, 5}, {0.2f, -5}, {0.3f, 6}, {0.4f, -6}, {0.5f, 0}}, kSmooth}, rock}},
        .events = {sound(Sound::UnlockStep), cue(0.58f, &CardPanel::OnFlip)}}},
      {"FlipBlueCard",
       {.length = 0.2f, .tracks = {{{{{0, 1}, {0.18f, 0}}}, turn}}, .events = {cue(0.18f, &CardPanel::OnFlipEnd)}}},
      {"FlipCardAnim",
       {.length = 0.3f,
        .tracks = {{{{{0, 0}, {0.18f, 1}}}, turn}},
        .events = {sound(Sound::Reward), cue(0.1f, &CardPanel::EnableTapToClaim),
                   cue(0.2f, &CardPanel::UncoverFlare)}}},
  };
}

}  // namespace

void addCardReward(RunScene& scene) {
  const Screen page = Ui(Widget(scene.menus)).page("CardReward");
  scene.gameOver->cardPanel = page;
  const auto panel = page.root->add<CardPanel>();
  // The sound cues look this source up through the panel, so it has to sit on the same object as
  // CardPanel.
  page.root->add<AudioSource>();
  panel->gameOverPanel = scene.gameOver;
  panel->coinPickUp = clip(Sound::CoinGet);

  page.body.shine(820).opacity(0.55f);
  panel->BlueGlow = page.body.image(sprites::glow(), 820).color(kCyan).additive().hidden();
  page.body.heading("BONUS CARD", 56).shadow().at(0, 272);
  addWallets(page.body);
  panel->tapToClaimLabel = popsIn(page.body.heading("YOURS TO KEEP!").color(kGold).shadow().at(0, -262)).hidden();

  const Widget holder = page.body.group("Card", kCardSize);
  panel->card = holder.image(sprites::rewardCard(), kCardSize.y * 1.1f);
  const Widget face = holder.card(kCardSize, kGold).hidden();
  face.image(sprites::frame(), 0).stretch().color(kGold);
  panel->flipCard = face;
  panel->gold = addPrize(page.body, face, true);
  panel->silver = addPrize(page.body, face, false);
  addAnimations(panel, holder);
}

}  // namespace cc
