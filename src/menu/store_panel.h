#pragma once

#include "menu/magic_box_prize.h"
#include "menu/main_menu.h"
#include "platform/ui/sprite.h"

namespace cc {

class Image;

// The store and its magic-box tab: ten boxes picked up on the road pay a prize that was drawn when the tab first
// opened after the last claim.
class StorePanel : public MenuFeature {
 public:
  static constexpr int kBoxesForAPrize = 10;
  static constexpr float kFillRate = 0.5f;  // of the count, per second: the fill takes two seconds
  static constexpr int kMagicBoxTitle = 1;  // after the store's own

  // A picture that is dimmed until its prize is paid.
  struct Card {
    Ref<Object> root;
    Ref<Image> picture;
  };

  Ref<Slider> mb_RewardSlider;
  Ref<Object> mb_scollRectShine;
  Ref<Object> mb_ClaimRewardBtn;
  Ref<Object> mb_HeadingTxt;
  Ref<Object> mb_CongratulationsTxt;
  Ref<Text> noOfMBObtainedTxt;
  std::array<Card, MagicBoxPrize::kKinds> mb_Rewards01Cards;  // by prize kind, from the decal
  Card mb_RewardGoldCoin;
  Ref<Text> mb_RewardGoldTxt;  // the pending prize's gold
  Card mb_RewardSilverCoin;
  std::array<Ref<Object>, MagicBoxPrize::kKinds> mb_RewardPanels;
  std::array<Ref<Text>, MagicBoxPrize::kKinds> mb_RewardsText;

  Ref<Image> magicBoxBtn;
  std::array<Sprite, 2> storeSelectionImgs;  // not selected, selected
  std::vector<Ref<Object>> storeSelectedTxt;
  Ref<Object> storeBadge;  // on the main panel's button, while a prize can be claimed

  void GoToStore(bool storeButton);
  void GoToMagicBoxPanel();
  void ClaimMagicBox();
  void CloseMagicBoxRewardPanel();

 private:
  void OnEnable() override;
  void showBadge();
  void Update() override;
  void ShowMagicBoxRewards();
  void dimCards(float alpha);
  void selectTab(bool selected);

  float sliderTimeParam = 0;
  bool isSliderAnimPlaying = true;
};

}  // namespace cc
