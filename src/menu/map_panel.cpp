/*
 * Opens the map screen and sells its environments. OfferEnvironment remembers which one is on
 * offer and shows its prices, and ConfirmBuyEnviorment reads the prices again from the table and
 * settles the sale. Unlock buttons and glows are redrawn from the saved values on entry and after
 * a purchase.
 */
#include "menu/map_panel.h"

#include "core/saved_keys.h"
#include "menu/map_camera.h"
#include "menu/map_table.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

bool owned(int envNo) { return saved::ENV(envNo + 1).get() == saved::kEnvOwned; }
bool forSale(int envNo) { return envNo >= MapPanel::kFirstForSale && envNo <= MapPanel::kLastForSale; }

}  // namespace

void MapPanel::GoToMap() {
  menu->CloseGarage();
  menu->TurnOnBackBtn();
  // Neither the garage's camera 0 nor the menu's camera 1, as the stage brings its own.
  menu->useCamera(-1);
  // Comes before the glide is asked for, because the camera's Awake sets the target to its own
  // position.
  mapStage->setActive(true);
  mapCamera->GoToEnviormentSelection();
  selectedEnviormentGlow = saved::SelectedEnv.get();
  showEnvironments();
  menu->ShowPanelOpeningEffect();
  menu->slideOut(Panel::Main, MainMenuScript::screenPanelLeftAxis);
  menu->slideIn(Panel::Map, MainMenuScript::screenPanelRightAxis);
}

void MapPanel::leaveMap() {
  mapStage->setActive(false);
  // Switched off without a slide, so the dialog does not hang over the main panel.
  menu->switchPanel(Panel::EnvironmentPurchase, false);
}

void MapPanel::showEnvironments() {
  // Both lists are indexed together, so envGlows needs an entry for each unlock button.
  for (int envNo = 0; envNo < int(envUnlockBtns.size()); ++envNo) {
    envUnlockBtns[envNo]->setActive(forSale(envNo) && !owned(envNo));
    envGlows[envNo]->setActive(envNo == selectedEnviormentGlow);
  }
}

void MapPanel::OfferEnvironment(int envNo) {
  if (!forSale(envNo) || owned(envNo)) return;
  currentEnvioremnet = envNo;
  envNameTxt->text = at(mapTable().envNames, envNo);
  GoToEnviormentPurchasePanel(at(mapTable().envGoldPrice, envNo), at(mapTable().envSilverPrice, envNo));
}

void MapPanel::GoToEnviormentPurchasePanel(int goldPrice, int silverPrice) {
  objGoldPriceTxt->text = std::to_string(goldPrice);
  objSilverPriceTxt->text = std::to_string(silverPrice);
  menu->slideIn(Panel::EnvironmentPurchase, MainMenuScript::screenPanelRightAxis);
}

void MapPanel::ConfirmBuyEnviorment() {
  const int envNo = currentEnvioremnet;
  const int gold = at(mapTable().envGoldPrice, envNo), silver = at(mapTable().envSilverPrice, envNo);
  // A second confirmation after the sale only closes the dialog and charges nothing.
  if (owned(envNo)) return CloseEnvironmentPurchase();
  // Both wallets are checked before either is touched, so a refusal costs nothing. An amount equal
  // to the price is enough.
  if (saved::Currency.get() < gold || saved::AWARDPOINTS.get() < silver) {
    menu->PlayBtnSound(MenuSound::Denied);
    menu->switchPanel(Panel::EnvironmentPurchase, false);
    menu->GoToOutofResources();
    return;
  }
  saved::AWARDPOINTS.add(-silver);
  saved::Currency.add(-gold);
  saved::ENV(envNo + 1).set(saved::kEnvOwned);
  // A bought environment also becomes the selected one.
  saved::SelectedEnv.set(envNo);
  selectedEnviormentGlow = envNo;
  showEnvironments();
  menu->PlayBtnSound(MenuSound::Purchase);
  CloseEnvironmentPurchase();
  menu->ResetUIInfo();
}

void MapPanel::CloseEnvironmentPurchase() {
  menu->slideOut(Panel::EnvironmentPurchase, MainMenuScript::screenPanelLeftAxis);
}

}  // namespace cc
