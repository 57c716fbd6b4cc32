#pragma once

#include "menu/main_menu.h"

namespace cc {

class Image;
class RewardPopUp;
class ScrollRect;
class Text;

inline constexpr int kCalendarBoxes = 30;  // a page of the calendar

// What day `day` of a streak pays, from day 1 on: seven kinds in turn, growing with each whole week.
struct DailyPrize {
  int kind;  // day mod 7
  int amount;
  int picture;  // into the pop-up's pictures
};
DailyPrize dailyPrizeOf(int day);

// One reward a calendar day, on a calendar of consecutive days that opens when the menu starts on a new day.
class DailyReward : public MenuFeature {
 public:
  struct Box {
    Ref<Text> dailyRewardDaysTxt;
    Ref<Text> dailyRewardsGoldTxt;
    Ref<Image> dailyRewardImgs;
    Ref<Object> dailyRewardGained;
    Ref<Object> todaysDailyReward;
    Ref<Object> dailyRewardToCome;  // over claimed days and those far ahead
  };

  std::array<Box, kCalendarBoxes> boxes;
  Ref<Object> claimRewardBtn;
  Ref<ScrollRect> dailyrewardScrollRect;
  Ref<Object> rewardedVideoAdFailed;
  Ref<RewardPopUp> popUp;
  Ref<Text> todaysPrizeTxt;  // the prize of the day on offer, beside the claim button
  Ref<Image> todaysPrizeImg;

  void GoToDailyReward();
  void FillingDailyRewardBoxes(int index, int day);
  void ClaimButton();

  // The window that offers an ad before the claim.
  void WaitForAdWindow();
  void WatchAdForDailyReward();
  void WatchAdForDailyRewardLater();
  void HideNoInternetPanel();
  void VideoAdComplete();
  void VexoFailed();

 private:
  void OnEnable() override;
  bool isNewDay() const;
  void layOutPage();
  void showTodaysPrize();

  bool claimable_ = false;
};

}  // namespace cc
