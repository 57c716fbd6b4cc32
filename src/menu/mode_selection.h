#pragma once

#include "menu/main_menu.h"

namespace cc {

class LevelLists;
class ScrollRect;

// The number of each mode button, as the analytics know it. Those of whole modes equal their GameMode.
enum class ModeButton { Endless = 1, Challenges = 2, Fuel = 3, Drag = 6, TrafficRace = 7, Track = 8, Crash = 10 };

// The mode panel: what to drive, and on which road.
class ModeSelection : public MenuFeature {
 public:
  struct WayButton {
    Ref<Object> button;
    Ref<Object> highlight;
  };

  std::map<ModeButton, Ref<Object>> modeButtonsObj;
  Ref<Object> modeSelectedObj;  // a frame that fills its parent
  Ref<Object> bottomBar;
  std::array<WayButton, 2> wayButtons;  // one-way, two-way
  Ref<ScrollRect> modeSelctionScroll;
  Ref<LevelLists> lists;
  Event<ModeButton> highlighted;

  void SelectedModeOnEnable();
  // A tap on a mode button: it also clears the fuel and crash flags that are not its own.
  void chooseMode(ModeButton mode);
  void SelectedTraffic(int trafficType);
  void ModeContinueButton();
  // Draws the environment and opens the garage to pick the car.
  void GoToTrafficModeSelection();

 private:
  void OnEnable() override;
  void ModeScrollposition();
  Routine reselectSavedMode();
  void SelectedModeBtn(ModeButton mode);
  void highlight(ModeButton mode, float seconds);
  void resetModeButtons();
  void ShowBttomWayButtons(bool shown);
  void LoadGarageBeforeGamePlay();

  RoutineId reselecting_ = RoutineId::None;
};

}  // namespace cc
