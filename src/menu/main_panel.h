#pragma once

#include "menu/main_menu.h"

namespace cc {

class ShareNetwork;

// What the main panel does by itself: its drop-downs, the video badge, the guide, the links and quitting.
class MainPanel : public MenuFeature {
 public:
  struct DropDown {
    Ref<Object> panel;
    Ref<Object> arrow;  // mirrored while the panel is open
  };

  std::vector<DropDown> mainMenuDualBtnsPanel;
  Ref<Object> videoAdAvailabilityImg;
  Ref<ShareNetwork> shareScript;

  void SelectDualBtnsPanels(int panelNo);
  void TurnDualPanelsOff();

  void GoToGuide();
  void ShareGameButton();
  void PrivacyPolicyLink();
  void CloseRateUSPanel();
  void CloseQuitGame();

 private:
  void OnEnable() override;
  void Update() override;
};

}  // namespace cc
