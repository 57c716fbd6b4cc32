/*
 * Prepares saved values, time and sound each time the menu starts, then opens the main panel and
 * tells the other features that it is up. While the first-time flag is not 1, the welcome panel
 * slides in as well, and its save button stores the player's details and slides it out.
 */
#include "menu/start_up.h"

#include "core/device_tier.h"
#include "core/loading_splash.h"
#include "core/saved_keys.h"
#include "menu/first_values.h"
#include "menu/settings_panel.h"
#include "platform/analytics/analytics.h"
#include "platform/ui/control.h"

namespace cc {
namespace {

constexpr float kTitleCardSeconds = 6;
constexpr int kTutorialOver = 2;

}  // namespace

void MenuStartUp::Awake() { saved::RaceSelected.setIfAbsent(1); }

void MenuStartUp::Start() {
  showTitleCard();
  SettingStartUpPlayerPrefsForGame();
  saved::SelectedModeIndex.set(0);
  Time::setTimeScale(1);
  Time::setFixedStep(defaultPhysicsStep());

  menu->GoToMainMenu(Panel::None);
  menu->ResetUIInfo();
  menu->ShowPanelOpeningEffect();
  if (saved::FirstTime.get() != 1) {
    saved::DailyBonus.set(Date::now());
    saved::Tutorial.set(kTutorialOver);
    GoToUserInfoPanel();
  }
  // One zero is enough to set both.
  if (saved::ENV(5).get() == 0 || saved::ENV(6).get() == 0) {
    saved::ENV(5).set(saved::kEnvOwned);
    saved::ENV(6).set(saved::kEnvOwned);
  }
  applySavedVolumes();
  // Raised last, so listeners find the main panel open and the saved volumes playing.
  menu->started.raise();
}

void MenuStartUp::showTitleCard() {
  // In session 1 the card stays hidden. In session 2 it shows once, and clearing the flag keeps it
  // away on later returns to the menu.
  const bool laterLaunch = LoadingSplash::sessionCount > 1 && LoadingSplash::once;
  loadingAdScreen->setActive(laterLaunch);
  if (!laterLaunch) return;
  LoadingSplash::once = false;
  after(kTitleCardSeconds, [this] { loadingAdScreen->setActive(false); });
}

void MenuStartUp::GoToUserInfoPanel() {
  analytics::send("Welcome_User_Panel");
  menu->slideIn(Panel::Welcome, MainMenuScript::screenPanelRightAxis);
}

void MenuStartUp::SaveUserInfo() {
  if (saved::FirstTime.get() == 1) return;  // a second press would pay the starting wallet again
  // The group is sent as 0 if UserAgeGroup was never called.
  analytics::send("Age_Group_v1292", {{"age_group", userAgeGroup}});
  SetPlayerPrefsForGame(playerName->text);
  applySavedVolumes();
  menu->slideOut(Panel::Welcome, MainMenuScript::screenPanelLeftAxis);
  menu->ResetUIInfo();
}

}  // namespace cc
