/*
 * Shows the rating panel, fills its stars and sends the player to the store or to a mail draft.
 * The last star touched decides which, through IsOpenLink, and RateButton() acts on it after
 * closing the panel.
 */
#include "rewards/rate_us.h"

#include <cctype>

#include "core/saved_keys.h"
#include "platform/bridge/bridge.h"
#include "platform/device/device.h"
#include "platform/scene/animator.h"
#include "rewards/results_screen.h"
#include "services/service_table.h"

namespace cc {
namespace {

constexpr float kLaterSeconds = 2.7f;
constexpr int kStarsForTheStore = 4;

// Works byte by byte, so a space becomes %20 and a two-byte UTF-8 letter two escapes. The bytes
// are unsigned because isalnum is undefined for negative values.
std::string MyEscapeURL(std::string_view text) {
  std::string escaped;
  for (const unsigned char letter : text) {
    const bool plain = std::isalnum(letter) || letter == '.' || letter == '-' || letter == '_';
    escaped += plain ? std::string(1, char(letter)) : fmt::format("%{:02x}", letter);
  }
  return escaped;
}

void SendEmail() {
  bridge::openLink(fmt::format("mailto:{}?subject={}&body={}", serviceTable().feedbackAddress,
                               MyEscapeURL("App Version: v" + device::appVersion()),
                               MyEscapeURL("Please Enter your message here")));
}

}  // namespace

void GUI_RateUs::ShowRateUsPanel() {
  // Only the presence of the saved key counts, not its value.
  if (!isMainMenu && !saved::DontAskAgain.exists()) object()->setActive(true);
}

void GUI_RateUs::OnEnable() {
  animator->setEnabled(true);
  startRoutine(OnLater());
}

Routine GUI_RateUs::OnLater() {
  co_await Seconds(kLaterSeconds);
  laterButton->setActive(true);
}

// Touching star 4 with three filled gives four and the store; touching it again leaves three and
// the mail.
void GUI_RateUs::StarClick(int star) {
  const int filled = at(starFills, star - 1)->activeSelf() ? star - 1 : star;
  for (int i = 0; i < kStars; ++i) starFills[i]->setActive(i < filled);
  IsOpenLink = filled >= kStarsForTheStore;
  animator->setEnabled(false);
  rateUsButton->setActive(true);
}

void GUI_RateUs::RateButton() {
  close();
  RateUS();
}

void GUI_RateUs::RateUS() const { IsOpenLink ? bridge::openLink(serviceTable().storeLink) : SendEmail(); }

void GUI_RateUs::LaterButton() {
  // In the main menu there is no results screen to return to.
  if (isMainMenu) return;
  close();
  gUI_GameOver->ShowButons();
}

void GUI_RateUs::DontAskAgain() {
  Time::setTimeScale(1);
  saved::DontAskAgain.set(1);
}

void GUI_RateUs::close() {
  Time::setTimeScale(1);
  object()->setActive(false);
}

}  // namespace cc
