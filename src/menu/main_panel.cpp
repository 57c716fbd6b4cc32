/*
 * Serves the main panel's own buttons: it keeps at most one drop-down open and passes links,
 * sharing and quitting on to the platform's helpers.
 */
#include "menu/main_panel.h"

#include "platform/analytics/analytics.h"
#include "platform/device/device.h"
#include "services/ads_manager.h"
#include "services/service_table.h"
#include "services/share_network.h"

namespace cc {
namespace {

void show(const MainPanel::DropDown& dropDown, bool open) {
  dropDown.panel->setActive(open);
  dropDown.arrow->setLocalScale({open ? -1 : 1, 1, 1});
}

void openWhenOnline(const std::string& link) {
  // Without a connection the tap does nothing.
  if (device::isOnline()) bridge::openLink(link);
}

}  // namespace

void MainPanel::OnEnable() { listen(menu->returnedToMain, &MainPanel::TurnDualPanelsOff); }
void MainPanel::Update() { videoAdAvailabilityImg->setActive(AdsManager::isAdReady()); }

void MainPanel::SelectDualBtnsPanels(int panelNo) {
  const DropDown& chosen = at(mainMenuDualBtnsPanel, panelNo);
  // Read before all are closed, or a second tap would open the panel again. Tapping 0, 1 and 1
  // opens 0, swaps it for 1, then closes 1.
  const bool wasOpen = chosen.panel->activeSelf();
  TurnDualPanelsOff();
  show(chosen, !wasOpen);
}

void MainPanel::TurnDualPanelsOff() {
  for (const DropDown& dropDown : mainMenuDualBtnsPanel) show(dropDown, false);
}

void MainPanel::GoToGuide() {
  menu->CloseGarage();
  menu->TurnOnBackBtn();
  // The sides are fixed, so the guide comes in from the right even after a back key has turned the
  // direction of changeScreen.
  menu->slideOut(Panel::Main, MainMenuScript::screenPanelLeftAxis);
  menu->slideIn(Panel::Guide, MainMenuScript::screenPanelRightAxis);
}

void MainPanel::ShareGameButton() { shareScript->shareText(); }
void MainPanel::PrivacyPolicyLink() { openWhenOnline(serviceTable().privacyLink); }
void MainPanel::CloseRateUSPanel() { menu->slideOut(Panel::RateUs, MainMenuScript::panelLeftAxis); }

void MainPanel::CloseQuitGame() {
  analytics::send("Quit_Game_v13.13", {{"appquit", 1}});
  bridge::QuitHelper::Instance().AN_Exit();
}

}  // namespace cc
