#pragma once

#include "menu/main_menu.h"

namespace cc {

class Control;

// The drag race's three tiers, of which the upper two open some hours after a win in the one below.
class DragTiers : public MenuFeature {
 public:
  struct Tier {
    Ref<Control> button;
    Ref<Object> cover;
    Ref<Text> timer;  // the first tier has none
  };

  std::array<Tier, 3> tiers;  // beginner, expert, pro

 private:
  void OnEnable() override;
  void Update() override;
  // Opens the tiers whose wait is over, and starts the countdown of the next.
  void openTiers();

  int waitingTier_ = 0;  // the one whose countdown runs; 0 for none
};

}  // namespace cc
