// What follows the counting on the results screen: the experience bar, the level-up page, and an offer or a prompt.

#include "core/loading_splash.h"
#include "core/saved_keys.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/rate_us.h"
#include "rewards/results_screen.h"
#include "services/ads_manager.h"

namespace cc {
namespace {

constexpr int kExperienceStep = 50;
constexpr float kStepSeconds = 0.01f;
constexpr float kClosingSeconds = 2.5f;
constexpr float kOfferSeconds = 0.5f;

}  // namespace

// Fills the bar in steps of 50, one per wait and frame, so a full level takes 41 steps. The cap
// ends the loop at a full bar however much is saved. Below a full level the next step is suggested
// at once; otherwise that waits for HideXPPanel().
Routine GUI_GameOver::SetPlayerLevel() {
  const int experience = std::min(saved::XP.get(), kLevelExperience);
  for (int shownSoFar = 0; shownSoFar <= experience; shownSoFar += kExperienceStep) {
    co_await Seconds(kStepSeconds);
    xpFillBar->setFillAmount(float(shownSoFar) / kLevelExperience);
    co_await NextFrame();
  }
  slideSound->play();
  if (experience < kLevelExperience) {
    suggestNextStep();
    co_return;
  }
  levelUpSound->play();
  screen04->setActive(true);
}

// The prompt and the offer share one place on the screen, and wait until the level-up page has gone.
void GUI_GameOver::suggestNextStep() {
  // Both SetPlayerLevel() and HideXPPanel() lead here, and the latter may run more than once.
  if (std::exchange(nextStepSuggested, true)) return;
  const bool mayAsk = LoadingSplash::sessionCount > 1 && !saved::DontAskAgain.exists();
  // mayAsk is tested first, so ratingAsked is not used up in a session that may not ask.
  mayAsk && !std::exchange(*ratingAsked, true) ? ShowRateUS() : ShowOffers();
}

void GUI_GameOver::ShowOffers() {
  after(kOfferSeconds, [this] {
    offerPanel->setActive(true);
    analytics::send("GameplayOffers_v1292");
  });
}

void GUI_GameOver::ShowRateUS() { rateUsPanel->ShowRateUsPanel(); }

// The first answer to the level-up page takes the level; later ones get false. Experience beyond
// the level is kept, so 2300 leaves 300, and the max() stops a lower value from going negative.
bool GUI_GameOver::spendLevel() {
  if (std::exchange(levelUpAnswered, true)) return false;
  saved::XP.set(std::max(saved::XP.get(), kLevelExperience) - kLevelExperience);
  xpFillBar->setFillAmount(float(saved::XP.get()) / kLevelExperience);
  return true;
}

void GUI_GameOver::ClaimXP() {
  if (!spendLevel()) return;
  MainXPPanel->setActive(false);
  CloseXPDialog();
}

void GUI_GameOver::WatchVideoAD() {
  analytics::send("LevelUp_Rewarded_Buttonpressed_v1292");
  // Tested before spendLevel(), so this path takes no experience when there is no ad.
  if (!AdsManager::isAdReady()) return VexoFailed();
  if (!spendLevel()) return;
  AdsManager::showAdFor(
      this, [this] { Vexoreward(); }, [this] { VexoFailed(); });
  analytics::send("LevelUp_Rewarded_Start_v1292");
}

void GUI_GameOver::Vexoreward() {
  analytics::send("LevelUp_Rewarded_Complete_v1292");
  screen04->setActive(false);
  saved::AWARDPOINTS.add(kLevelUpSilver);
  CloseXPDialog();
}

void GUI_GameOver::VexoFailed() {
  playAdButton->interactable = false;
  failAdText->text = AdsManager::kNotAvailableText;
  CloseXPDialog();
}

void GUI_GameOver::CloseXPDialog() { startRoutine(HideXPPanel()); }

// The wait keeps the page, and any failure text on it, readable for 2.5 seconds. The page is
// hidden before the prompt or offer is suggested.
Routine GUI_GameOver::HideXPPanel() {
  co_await Seconds(kClosingSeconds);
  screen04->setActive(false);
  ShowButons();
  suggestNextStep();
}

}  // namespace cc
