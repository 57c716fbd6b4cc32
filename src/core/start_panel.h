#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"
#include "platform/ui/image.h"

namespace cc {

class Animator;
class Control;
class Text;
class WVB_CarControllerV3;

// The boosts on offer before a track race, each for silver coins or for a rewarded ad, and a free draw of one; beside
// them the day's goals.
class QJ_StartPanel : public Component {
 public:
  enum Boost { kNos = 1, kDoubleCoins = 2, kExtraLife = 3, kFreeBooster = 4 };
  static constexpr int kPrice = 5;  // silver coins

  static inline Static<bool> DoubleCoin{false};  // each gold coin of this run counts twice

  Ref<Control> NOSADButton, CoinADButton, PickUpADButton, FreeBoosterButton;
  Ref<Text> ReasonText;  // its parent shows with it, and carries a tween
  // Each boost's panel holds a hidden "Bought" tick.
  Ref<Object> NOSPanel, CoinsPanel, PickUPPanel;
  Ref<Object> NosTick, CoinsTick, PickUpTick;  // what the free booster drew
  Ref<Animator> drawAnimator;                  // its last cue calls OnCompleteAnimation
  std::vector<Ref<Text>> showDailyGoalsTxts;
  std::vector<Ref<Image>> goalsStars;
  Sprite StarSprite, TickSprite;

  Ref<WVB_CarControllerV3> carController;
  int ButtonNumber = 0;

  void OnPressCoinsButton(int boost);
  void WatchVideoAD(int boost);
  void OnPressADsButton();
  void VexoFailed();
  void OnCompleteAnimation();

 private:
  void Start() override;
  void Update() override;
  void grant(int boost);  // and ticks it
  void apply(int boost);
  void show(const std::string& message);
  void showGoals();
};

}  // namespace cc
