/*
 * Fills in a congratulation form, opens its panel and animates the card. Both public forms set
 * their texts first and then share GoToCongratulationsPanel(), which leaves a single form visible.
 */
#include "rewards/reward_pop_up.h"

#include "core/saved_keys.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr float kGrowSeconds = 0.25f;
constexpr float kTurnSeconds = 0.5f;

}  // namespace

void RewardPopUp::GoToGenericReward(int rewardImgNo, const std::string& rewardAmount) {
  genericRewardImg->sprite = at(rewardsSprites, rewardImgNo);
  genericRewardTxt->text = rewardAmount;
  GoToCongratulationsPanel(kGenericForm);
}

void RewardPopUp::GoToGoldAndSilverPanel(const std::string& goldAmount, const std::string& silverAmount) {
  congratulationGoldTxt->text = goldAmount;
  congratulationSilverTxt->text = silverAmount;
  GoToCongratulationsPanel(kGoldAndSilverForm);
}

void RewardPopUp::GoToCongratulationsPanel(int panelNo) {
  menu->switchPanel(Panel::Congratulation, true);
  for (const Ref<Object>& form : congratulationChilds) form->setActive(false);
  at(congratulationChilds, panelNo)->setActive(true);
  congPanelPlayerName->text = saved::PLAYERNAME.get();
  // The calendar can still be on beneath this panel, and closing relies on that too.
  comeBackCongPanelTxt->setActive(menu->isOn(Panel::Calendar));
  menu->PlayBtnSound(MenuSound::Reward);
  ShowCardAnim(menu->panel(Panel::Congratulation)->child(0), 1, kCardSize);
}

// The width grows from -1 through zero, so the card starts mirrored and appears to flip open. Only
// a count of 2 adds the half-turn spin; other counts just grow the card.
void RewardPopUp::ShowCardAnim(Ref<Object> card, int noOfRotations, float maxSize) {
  card->setActive(true);
  card->setLocalScale({-1, 0, 0});
  tween::scale(card, vec3(maxSize), kGrowSeconds);
  if (noOfRotations == 2) tween::spinLocal(card, {0, 0, 0}, {0, 180, 0}, kTurnSeconds);
  startRoutine(menu->WaitForCardDescaling(card, maxSize));
}

// What lies underneath decides the way back: the calendar is reopened through the menu, the awards
// panel is told by an event, and otherwise the menu's figures are refreshed.
void RewardPopUp::CloseCongratulationPanel() {
  menu->switchPanel(Panel::Congratulation, false);
  if (menu->isOn(Panel::Calendar)) {
    menu->GoToMainMenu(Panel::Calendar);
  } else if (!menu->isOn(Panel::Awards)) {
    menu->ResetUIInfo();
  } else {
    closedOverAwards.raise();
  }
}

}  // namespace cc
