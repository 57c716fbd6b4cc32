/*
 * Runs the store panel and its magic-box tab, with the box count and the pending prize kept in
 * saved values. Opening the store leads on to the tab, which draws a prize if none is pending and
 * starts a fill that Update carries forward frame by frame. A full enough count reveals the claim
 * button, and claiming pays the prize and clears the saved values for the next round.
 */
#include "menu/store_panel.h"

#include "core/saved_keys.h"
#include "garage/voucher_badges.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/daily_goals.h"

namespace cc {
namespace {

constexpr float kDimmed = 0.5f;
constexpr float kTabAfterSeconds = 2 * MainMenuScript::animWaitTime;

MagicBoxPrize savedPrize() { return {saved::MagicBox_Reward01.get(), saved::MagicBox_Reward02.get()}; }

}  // namespace

void StorePanel::OnEnable() {
  listen(menu->storeRequested, &StorePanel::GoToStore);
  listen(menu->returnedToMain, &StorePanel::showBadge);
}

void StorePanel::showBadge() { storeBadge->setActive(saved::MagicBox.get() >= kBoxesForAPrize); }

// The day's goal is marked and the back button turned on before the early returns, so both happen
// even when the store is already open or the garage keeps the screen.
void StorePanel::GoToStore(bool storeButton) {
  if (saved::currentdate.get() == kStoreGoalDay) saved::Day4Store.set(1);
  menu->TurnOnBackBtn();
  if (menu->isOn(Panel::Garage) && !storeButton) return;
  if (menu->isOn(Panel::Store)) return;
  menu->CloseGarage();
  for (const Panel dialog : {Panel::CarPurchase, Panel::NotEnoughCoins, Panel::MagicBoxTab}) {
    menu->switchPanel(dialog, false);
  }
  menu->slideIn(Panel::Store, MainMenuScript::screenPanelLeftAxis);
  selectTab(false);
  // The magic box is the store's one tab, so it opens as soon as the store is in.
  after(kTabAfterSeconds, [this] {
    // The player may have left the store during the delay, and the tab must not slide in over
    // another panel.
    if (menu->isOn(Panel::Store)) GoToMagicBoxPanel();
  });
}

void StorePanel::GoToMagicBoxPanel() {
  // Both the timer and a tap can lead here, and a second pass would restart the fill.
  if (menu->isOn(Panel::MagicBoxTab)) return;
  menu->ShowPanelOpeningEffect();
  menu->PlayBtnSound(MenuSound::Notice);

  sliderTimeParam = 0;
  mb_scollRectShine->setActive(false);
  mb_ClaimRewardBtn->setActive(false);
  mb_HeadingTxt->setActive(true);
  mb_CongratulationsTxt->setActive(false);
  dimCards(kDimmed);
  selectTab(true);
  for (size_t title = 0; title < storeSelectedTxt.size(); ++title) {
    storeSelectedTxt[title]->setActive(title == kMagicBoxTitle);
  }
  noOfMBObtainedTxt->text = fmt::format("{}/{}", saved::MagicBox.get(), kBoxesForAPrize);

  const int drawn = saved::MagicBox_Reward01.get();
  // A kind outside the valid range means that no prize is pending. A valid one is kept, so closing
  // and reopening the tab cannot change the prize.
  if (drawn < MagicBoxPrize::kFirstKind || drawn > MagicBoxPrize::kCoins) {
    const MagicBoxPrize prize = drawMagicBoxPrize(savedPrizeStock());
    saved::MagicBox_Reward01.set(prize.kind);
    saved::MagicBox_Reward02.set(prize.tier);
  }
  ShowMagicBoxRewards();
  menu->slideIn(Panel::MagicBoxTab, MainMenuScript::screenPanelRightAxis);
  isSliderAnimPlaying = true;
}

void StorePanel::ShowMagicBoxRewards() {
  const int shown = saved::MagicBox_Reward01.get();
  for (int card = 0; card < MagicBoxPrize::kKinds; ++card) {
    // Cards count from 0 but kinds from kFirstKind, hence the shift.
    mb_Rewards01Cards[card].root->setActive(card + MagicBoxPrize::kFirstKind == shown);
  }
  mb_RewardGoldTxt->text = fmt::format("{} GOLD", MagicBoxPrize::goldOf(saved::MagicBox_Reward02.get()));
}

// The count fills the slider over two seconds; ten or more boxes then offer the prize.
void StorePanel::Update() {
  if (!menu->isOn(Panel::MagicBoxTab) || !isSliderAnimPlaying) return;
  const int boxes = saved::MagicBox.get();
  mb_scollRectShine->setActive(true);
  sliderTimeParam += kFillRate * Time::deltaTime();
  // With 4 boxes, one second gives 0.5 * 4 = 2 shown and a slider value of 0.2. After two seconds
  // it rests at 0.4 and no claim button appears. With no boxes the fill ends on its first frame.
  const float shown = std::clamp(sliderTimeParam, 0.0f, 1.0f) * float(boxes);
  mb_RewardSlider->setValue(shown / kBoxesForAPrize);
  if (shown < float(boxes)) return;
  isSliderAnimPlaying = false;
  mb_scollRectShine->setActive(false);
  if (boxes >= kBoxesForAPrize) mb_ClaimRewardBtn->setActive(true);
}

void StorePanel::ClaimMagicBox() {
  menu->switchPanel(Panel::MagicBoxReward, true);
  const MagicBoxPrize prize = savedPrize();
  const bool voucher = prize.kind >= MagicBoxPrize::kFirstKind && prize.kind < MagicBoxPrize::kCoins;
  // A kind that is no voucher uses the coins' panel and text, which keeps the index inside the
  // arrays.
  const int shown = voucher ? prize.kind : MagicBoxPrize::kCoins;
  for (const Ref<Object>& panel : mb_RewardPanels) panel->setActive(false);
  mb_RewardPanels[shown - MagicBoxPrize::kFirstKind]->setActive(true);
  mb_RewardsText[shown - MagicBoxPrize::kFirstKind]->text = payMagicBoxPrize(prize);
  menu->PlayBtnSound(MenuSound::Reward);
  menu->ResetUIInfo();
  VoucherBadges::ShowIndicators();
  // The count drops to 0 whatever it was, so 13 boxes pay one prize and leave none over. This must
  // follow the payment, and showBadge must come after it to see the new count.
  saved::MagicBox.set(0);
  saved::MagicBox_Reward01.set(MagicBoxPrize::kNone);
  saved::MagicBox_Reward02.set(0);
  showBadge();
}

// The tab itself stays open behind the reward, now with bright cards and the congratulation in
// place of the heading, until GoToMagicBoxPanel sets it up afresh.
void StorePanel::CloseMagicBoxRewardPanel() {
  menu->switchPanel(Panel::MagicBoxReward, false);
  dimCards(1);
  mb_HeadingTxt->setActive(false);
  mb_CongratulationsTxt->setActive(true);
  mb_ClaimRewardBtn->setActive(false);
}

void StorePanel::dimCards(float alpha) {
  for (const Card& card : mb_Rewards01Cards) card.picture->setAlpha(alpha);
  mb_RewardGoldCoin.picture->setAlpha(alpha);
  mb_RewardSilverCoin.picture->setAlpha(alpha);
}

void StorePanel::selectTab(bool selected) { magicBoxBtn->sprite = storeSelectionImgs[selected ? 1 : 0]; }

}  // namespace cc
