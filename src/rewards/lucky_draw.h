#pragma once

#include "menu/main_menu.h"

namespace cc {

class FortuneWheelManager;
class RewardPopUp;

// Pays prize 0 to 8 of the wheel: garage vouchers, coins, or the sixth garage car.
void payWheelPrize(int prize);

// The menu's lucky draw: a rewarded ad spins the wheel, a card flies out with the prize, and collecting pays it.
class LuckyDraw : public MenuFeature {
 public:
  static constexpr int kPrizeCar = 5;  // the garage car of prize 4

  Ref<Object> luckyDrawCard;
  Ref<Object> adNotAvailable;
  Ref<FortuneWheelManager> fortuneWheelManager;
  Ref<RewardPopUp> popUp;

  void GoToLuckyDraw();
  void GetFreeCoins();
  void ShowAD();
  void LuckyDrawCardAnim();
  void CollectLuckyDrawReward();

 private:
  void OnEnable() override;
  void Vexoreward();
  void CloseLuckyDrawPanel();
};

}  // namespace cc
