#pragma once

#include "menu/main_menu.h"
#include "platform/ui/sprite.h"

namespace cc {

class Image;
class Text;

// The congratulation pop-up that announces every reward of the menu: one picture and one amount, or gold and silver.
// Closing it hands back to the screen that paid the reward.
class RewardPopUp : public MenuFeature {
 public:
  static constexpr int kGenericForm = 0;
  static constexpr int kGoldAndSilverForm = 1;
  static constexpr float kCardSize = 2;

  std::array<Ref<Object>, 2> congratulationChilds;
  Ref<Image> genericRewardImg;
  Ref<Text> genericRewardTxt;
  std::vector<Sprite> rewardsSprites;  // by reward picture
  Ref<Text> congratulationGoldTxt;
  Ref<Text> congratulationSilverTxt;
  Ref<Text> congPanelPlayerName;
  Ref<Object> comeBackCongPanelTxt;  // only over the calendar

  Event<> closedOverAwards;  // the awards screen paid it

  void GoToGenericReward(int rewardImgNo, const std::string& rewardAmount);
  void GoToGoldAndSilverPanel(const std::string& goldAmount, const std::string& silverAmount);
  void GoToCongratulationsPanel(int panelNo);
  // Springs the card out of nothing, turned once or twice about its upright.
  void ShowCardAnim(Ref<Object> card, int noOfRotations, float maxSize);
  void CloseCongratulationPanel();
};

}  // namespace cc
