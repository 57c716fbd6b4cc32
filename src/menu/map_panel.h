#pragma once

#include "menu/main_menu.h"

namespace cc {

class Move;

// The map of environments and modes, and the dialog that sells an environment for both coins.
class MapPanel : public MenuFeature {
 public:
  static constexpr int kFirstForSale = 1;
  static constexpr int kLastForSale = 3;

  Ref<Object> mapStage;  // the board and its camera, on while the map shows
  Ref<Move> mapCamera;
  Ref<Text> objGoldPriceTxt;
  Ref<Text> objSilverPriceTxt;
  Ref<Text> envNameTxt;
  std::vector<Ref<Object>> envUnlockBtns;  // by environment; on while it is for sale
  std::vector<Ref<Object>> envGlows;       // by environment; marks the one last chosen
  int currentEnvioremnet = kFirstForSale;
  int selectedEnviormentGlow = 0;

  void GoToMap();
  // The unlock button of an environment.
  void OfferEnvironment(int envNo);
  void GoToEnviormentPurchasePanel(int goldPrice, int silverPrice);
  // Buys it when both wallets can pay, and otherwise shows that they cannot.
  void ConfirmBuyEnviorment();
  void CloseEnvironmentPurchase();

 private:
  void OnEnable() override { listen(menu->returnedToMain, &MapPanel::leaveMap); }
  void leaveMap();
  void showEnvironments();
};

}  // namespace cc
