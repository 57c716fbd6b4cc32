/*
 * Leads from a crash to a revive or to the results. Update sees the collision flag and starts a
 * chain of two routines, first the banner and then the offer; offerRoutine holds the one in
 * progress so that closeOffer can stop it. While offerOpen is set, the first revive, refusal or
 * timeout closes the offer, and the button handlers ignore later answers. The results open through
 * DisplayResults, or through ShowPanel once a waiting card is done with, and resultsOpened keeps
 * them from opening twice.
 */
#include "core/game_over_panel.h"

#include "core/game_mode.h"
#include "core/game_play_handler.h"
#include "core/level_analytics.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "core/smooth_follow.h"
#include "core/tags.h"
#include "platform/analytics/analytics.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"
#include "rewards/results_screen.h"
#include "services/ads_manager.h"

namespace cc {
namespace {

constexpr float kCutSceneSeconds = 1.25f;
constexpr float kArrestSeconds = 3;
constexpr float kBannerSeconds = 2;
constexpr int kPaidOffers = 3;  // they follow the launch's first offer; all others are free

}  // namespace

void QJ_GameOverPanel::OnEnable() {
  listen(QJ_PlayerHandler::OnPlayerDied, &QJ_GameOverPanel::DisplayResults);
  CancelButton->setActive(false);
}

void QJ_GameOverPanel::Start() { instance = this; }

void QJ_GameOverPanel::Update() {
  if (!QJ_PlayerHandler::collisionOccured || !QJ_PlayerHandler::instance) return;
  OnCrashed.raise();
  // Cleared so that one collision starts one sequence and not another on each frame.
  QJ_PlayerHandler::collisionOccured = false;
  offerRoutine = startRoutine(WaitToShowTextPanel());
}

// The waits add up: after an ordinary crash the offer appears at about 1.25 + 0.48 + 0.1 + 2 =
// 3.83 seconds, and after an arrest 3 seconds later.
Routine QJ_GameOverPanel::WaitToShowTextPanel() {
  co_await Seconds(kCutSceneSeconds);
  const bool busted = QJ_PlayerHandler::instance->HeliJammerCrash;
  spellBanner(busted ? BustedSprite : CrashSprite);
  if (busted) co_await Seconds(kArrestSeconds);
  bannerLetters->setActive(true);
  tween::restart(bannerLetters);

  co_await Seconds(kLettersSeconds);
  tween::restart(findWithTag(tags::kCutSceneCamera), "a");
  co_await Seconds(0.1f);
  collisionImage->setEnabled(true);
  // Replaces this routine's own id with that of the next, so that closeOffer stops the part that
  // is still to come.
  offerRoutine = startRoutine(WaitToShowRevivePanel());
}

void QJ_GameOverPanel::spellBanner(const std::vector<Sprite>& letters) {
  // Images beyond the end of the word are hidden, so a short word shows no letters left from a
  // longer one. A word with more letters than there are images is cut off.
  for (size_t i = 0; i < CrashText.size(); ++i) {
    CrashText[i]->object()->setActive(i < letters.size());
    if (i < letters.size()) CrashText[i]->sprite = letters[i];
  }
}

Routine QJ_GameOverPanel::WaitToShowRevivePanel() {
  co_await Seconds(kBannerSeconds);
  offerOpen = true;
  reviveButtonsSettings();
  reviveDialog->setActive(true);
  analytics::send("Revive_DialogShown");

  co_await Seconds(kOfferSeconds);
  OnCancelReviveEndless();
}

void QJ_GameOverPanel::reviveButtonsSettings() {
  const int offers = saved::ReviveCount.get();
  const bool paid = offers >= 1 && offers <= kPaidOffers;
  ReviveCoin->setActive(paid);
  freeReviveBtn->setActive(!paid);
  playAdButton->object()->setActive(true);
  CancelButton->setActive(true);
  // The count runs 0, 1, 2, 3, 4 and then stays at 4. The first offer is therefore free, the next
  // three are paid, and those after them are free again.
  saved::ReviveCount.set(std::min(offers, kPaidOffers) + 1);
}

void QJ_GameOverPanel::FreeReviveBtnFunction() {
  if (!offerOpen) return;
  OnReviveComplete();
  analytics::send("Revive_Free_Complete");
}

void QJ_GameOverPanel::DetectCoinOnRevive() {
  if (!offerOpen) return;
  analytics::send("Revive_Coin_Pressed");
  // Too few coins leave the offer open, so the player can still choose another way before it runs
  // out.
  if (saved::AWARDPOINTS.get() < kRevivePrice) {
    revivePanelReasonTxt->text = "Coins Not Available";
    return;
  }
  saved::AWARDPOINTS.add(-kRevivePrice);
  OnReviveComplete();
  analytics::send("Revive_Coin_Complete");
}

void QJ_GameOverPanel::WatchVideoAD() {
  analytics::send("Revive_Rewarded_ButtonPressed");
  // With no ad ready the button is disabled and the reason shown, but the offer itself stays open.
  if (!AdsManager::isAdReady()) return VexoFailed();
  AdsManager::showAdFor(
      this, [this] { Vexoreward(); }, [this] { VexoFailed(); });
  analytics::send("Revive_Rewarded_Start");
  ++QJ_GamePlayHandler::Instance()->adcounter;
}

void QJ_GameOverPanel::Vexoreward() {
  // The offer may have closed before the reward arrives, and a run that has moved on must not be
  // revived.
  if (!offerOpen) return;
  OnReviveComplete();
  analytics::send("Revive_Rewarded_Complete");
}

void QJ_GameOverPanel::VexoFailed() {
  revivePanelReasonTxt->text = AdsManager::kNotAvailableText;
  playAdButton->interactable = false;
}

void QJ_GameOverPanel::closeOffer() {
  offerOpen = false;
  stopRoutine(offerRoutine);
  Time::setTimeScale(1);
  revivePanelReasonTxt->text.clear();
  reviveDialog->setActive(false);
  bannerLetters->setActive(false);
}

void QJ_GameOverPanel::OnReviveComplete() {
  closeOffer();
  if (SmoothFollow::instance) SmoothFollow::instance->confettiParticles->setActive(false);
  collisionImage->setEnabled(false);
  OnRevive.raise();
  analytics::send("Revive_Total_Complete");
}

void QJ_GameOverPanel::OnCancelReviveEndless() {
  if (!offerOpen) return;
  closeOffer();
  // A card that waits is turned over first, and the results stay out of sight until it is paid.
  if (gameOverPanel && !cardWaits()) gameOverPanel->object()->setActive(true);
  OnCancelRevive.raise();
}

void QJ_GameOverPanel::DisplayResults() {
  closeOffer();  // a level's time can run out in the middle of a crash
  for (const Ref<Object>& layer : offUI) layer->setActive(false);
  // When a card waits, only the card is shown here; the results then depend on the later call to
  // ShowPanel.
  startRoutine(cardWaits() ? ShowCard() : WaitForSomeTime());
}

bool QJ_GameOverPanel::cardWaits() const {
  // All three must hold: the scene has a card panel, the run is endless, and the saved flag is
  // exactly 1.
  return cardPanel && isGameMode(GameMode::Endless) && saved::CardAvailable.get() == 1;
}

Routine QJ_GameOverPanel::ShowCard() {
  co_await Seconds(1);
  cardPanel->setActive(true);
}

void QJ_GameOverPanel::ShowPanel() { startRoutine(WaitForSomeTime()); }

Routine QJ_GameOverPanel::WaitForSomeTime() {
  // The flag is set before the wait, so a second call made during that second ends at once and the
  // level's end is reported only once.
  if (std::exchange(resultsOpened, true)) co_return;
  co_await Seconds(1);
  if (cardPanel) cardPanel->setActive(false);
  if (gameOverPanel) {
    gameOverPanel->object()->setActive(true);
    gameOverPanel->ShowPanel();
  }
  reportLevelEnd();
  co_await Seconds(2.5f);
  analytics::send("TotalAds", {{"ads", QJ_GamePlayHandler::Instance()->adcounter}});
}

}  // namespace cc
