#include "rewards/card_panel.h"

#include "core/game_over_panel.h"
#include "core/saved_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/animator.h"
#include "platform/scene/random.h"
#include "platform/ui/text.h"
#include "rewards/wallet_text.h"

namespace cc {
namespace {

constexpr int kFewestCoins = 10;
constexpr int kMostCoins = 20;
constexpr float kCountSeconds = 2;  // for each kind of coin
constexpr float kLabelSeconds = 2;

}  // namespace

void CardPanel::Start() {
  get<Animator>()->play("CardPickUp");
  for (Prize* prize : {&silver, &gold}) {
    prize->coins = Random::range(kFewestCoins, kMostCoins + 1);
    prize->label->text = std::to_string(prize->coins);
  }
}

void CardPanel::EnableBlueGlow() {
  BlueGlow->setActive(true);
  get<Animator>()->play("BlueGlow");
}

void CardPanel::OnFlip() {
  BlueGlow->setActive(false);
  get<Animator>()->play("FlipBlueCard");
}

void CardPanel::OnFlipEnd() {
  card->setActive(false);
  flipCard->setActive(true);
  get<Animator>()->play("FlipCardAnim");
}

void CardPanel::EnableTapToClaim() {
  after(kLabelSeconds, [this] { tapToClaimLabel->setActive(true); });
}

// Both prizes are banked with the card in one frame, so that a stop in the middle of the count can neither pay a part
// nor leave the card to pay again; the count only shows them.
Routine CardPanel::payOut() {
  for (Prize* prize : {&gold, &silver}) {
    walletOf(*prize).add(prize->coins);
    (*WalletText::uncounted)[std::string(walletOf(*prize).name())] = prize->coins;
  }
  saved::CardAvailable.set(0);
  for (Prize* prize : {&gold, &silver}) {
    const bool isGold = prize == &gold;
    co_await Seconds(isGold ? 1 : 0.5f);
    prize->coinAnim->setActive(true);
    const float secondsPerCoin = kCountSeconds / float(prize->coins);
    while (prize->coins > 0) {
      co_await Seconds(secondsPerCoin);
      countCoin(*prize);
    }
    prize->coinAnim->setActive(false);
  }
  co_await Seconds(1);
  // The hand-off takes this panel away when the results are ready to be seen.
  gameOverPanel->ShowPanel();
}

void CardPanel::OnDisable() { WalletText::uncounted->clear(); }

SavedKey<int> CardPanel::walletOf(const Prize& prize) const {
  return &prize == &gold ? saved::Currency : saved::AWARDPOINTS;
}

void CardPanel::countCoin(Prize& prize) {
  prize.label->text = std::to_string(--prize.coins);
  (*WalletText::uncounted)[std::string(walletOf(prize).name())] = prize.coins;
  get<AudioSource>()->playOneShot(coinPickUp);
}

}  // namespace cc
