/*
 * Offers one prize for each new day and lays out the calendar page around it. BonusDay holds the
 * days claimed in a row, so the day on offer is streak() + 1. When the menu starts, isNewDay
 * compares the clock with the last claim and may set the streak to 0, which is why it runs before
 * anything is drawn. ClaimButton then pays, saves the new streak and lays the page out again.
 * claimable_ carries the offer between these steps and through the ad window, whose ad brings back
 * the claim button but pays nothing itself.
 */
#include "rewards/daily_reward.h"

#include "core/saved_keys.h"
#include "platform/device/device.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "rewards/reward_pop_up.h"
#include "services/ads_manager.h"

namespace cc {
namespace {

using std::chrono::days;

constexpr int kWeek = 7;
constexpr int kCoveredAhead = 10;  // boxes this far after today's are covered
constexpr float kAdWindowDelay = 4.5f;
constexpr float kAdCompleteDelay = 0.5f;
constexpr int kLongestStreak = 100000;  // days: a saved streak beyond it is damage, and its prizes would overflow

// The days claimed in a row, as far as a save can be believed.
int streak() { return saved::BonusDay.within(0, kLongestStreak); }

// Rows of five boxes: where the scroll view stands for the streak's place on its page, 0 at the top.
float scrollFor(int claimed, int pageBase) {
  // On the first page, 5 claimed days leave the view at the top, 6 move it to 0.25, and 21 or more
  // to 1.
  constexpr int kRowEnds[] = {6, 11, 16, 21};
  int row = 0;
  while (row < 4 && claimed >= pageBase + kRowEnds[row]) ++row;
  return float(row) / 4;
}

}  // namespace

// Day 8 is kind 1 in week 1: 250 * 1 + 250 = 500, with picture 0. Kind 0, the seventh day, takes
// picture 6; its amount and that of kind 3 are the same in every week.
DailyPrize dailyPrizeOf(int day) {
  const int kind = day % kWeek, week = day / kWeek;
  const int picture = (kind + kWeek - 1) % kWeek;
  switch (kind) {
    case 1: return {kind, 250 * week + 250, picture};
    case 2: return {kind, 2 * week + 5, picture};
    case 3: return {kind, 1, picture};
    case 4: return {kind, week + 1, picture};
    case 5: return {kind, week + 2, picture};
    case 6: return {kind, week + 1, picture};
    default: return {kind, 2, picture};
  }
}

namespace {

void payDailyPrize(int day) {
  const DailyPrize prize = dailyPrizeOf(day);
  // Indexed by kind, so the order has to follow dailyPrizeOf; kinds 0 and 3 pay into the same
  // counter.
  constexpr saved::Int kCounters[] = {saved::DailyAwardNos,        saved::Currency,       saved::AWARDPOINTS,
                                      saved::DailyAwardNos,        saved::DailyAwardFuel, saved::DailyAwardFreeLives,
                                      saved::DailyAwardDoubleScore};
  kCounters[prize.kind].add(prize.amount);
}

}  // namespace

void DailyReward::OnEnable() { listen(menu->started, &DailyReward::GoToDailyReward); }

void DailyReward::GoToDailyReward() {
  claimable_ = false;
  if (!saved::DailyBonus.exists()) return;
  if (isNewDay()) {
    menu->switchPanel(Panel::Calendar, true);
    menu->switchPanel(Panel::Main, false);
    menu->TurnOnBackBtn();
    menu->CloseGarage();
    claimable_ = true;
  }
  claimRewardBtn->setActive(claimable_);
  showTodaysPrize();
  layOutPage();
}

// A clock set back before the last claim counts as the same day, so that it cannot pay a day twice.
bool DailyReward::isNewDay() const {
  const DateTime now = Date::now(), last = saved::DailyBonus.get();
  if (now < last) return false;
  // Whole spans of 24 hours. From 22:00 on the 5th to 09:00 on the 6th this is 0, and the day of
  // the month is what makes it a new day.
  const auto elapsed = std::chrono::duration_cast<days>(now - last).count();
  if (elapsed == 1 || Date::dayOfMonth(now) == Date::dayOfMonth(last) + 1) return true;
  if (elapsed < 2) return false;
  // Two whole spans or more have passed: the streak is lost and day 1 is on offer.
  saved::BonusDay.set(0);
  return true;
}

void DailyReward::layOutPage() {
  const int claimed = streak();
  // The page turns with the first claim beyond it: in whole numbers, 30 claimed give 30 * (29 /
  // 30) = 0, and 31 give 30.
  const int base = claimed >= 1 ? kCalendarBoxes * ((claimed - 1) / kCalendarBoxes) : 0;
  const int today = claimed - base;  // its box; off this page once the page is all claimed
  // With 3 days claimed, today's box has index 3 and covering starts at index 13: days 5 to 13
  // show, day 14 and later are covered.
  const int coverFrom = (today < kCalendarBoxes ? today : 0) + kCoveredAhead;
  for (int k = 0; k < kCalendarBoxes; ++k) {
    const Box& box = boxes[k];
    const int day = base + k + 1;
    box.dailyRewardDaysTxt->text = fmt::format("DAY {}", day);
    box.dailyRewardGained->setActive(day <= claimed);
    box.todaysDailyReward->setActive(day == claimed + 1);
    box.dailyRewardToCome->setActive(day <= claimed || (day > claimed + 1 && k >= coverFrom));
    FillingDailyRewardBoxes(k + 1, day);
  }
  dailyrewardScrollRect->setPosition(scrollFor(claimed, base));
}

void DailyReward::FillingDailyRewardBoxes(int index, int day) {
  const DailyPrize prize = dailyPrizeOf(day);
  const Box& box = at(boxes, index - 1);
  box.dailyRewardsGoldTxt->text = std::to_string(prize.amount);
  box.dailyRewardImgs->sprite = at(popUp->rewardsSprites, prize.picture);
}

void DailyReward::showTodaysPrize() {
  const int day = streak() + 1;
  const DailyPrize prize = dailyPrizeOf(day);
  todaysPrizeTxt->text = fmt::format("DAY {}  ·  {}", day, prize.amount);
  todaysPrizeImg->sprite = at(popUp->rewardsSprites, prize.picture);
}

void DailyReward::ClaimButton() {
  // Taking the flag down first makes a second tap do nothing.
  if (!std::exchange(claimable_, false)) return;
  saved::DailyBonus.set(Date::now());
  const int day = streak() + 1;
  payDailyPrize(day);
  const DailyPrize prize = dailyPrizeOf(day);
  popUp->GoToGenericReward(prize.picture, std::to_string(prize.amount));
  saved::BonusDay.set(day);
  saved::NoOfDayCounter.add(1);
  claimRewardBtn->setActive(false);
  menu->ResetUIInfo();
  layOutPage();
}

void DailyReward::WaitForAdWindow() {
  after(kAdWindowDelay, [this] { menu->slideIn(Panel::DailyRewardVideo, MainMenuScript::panelLeftAxis); });
}

void DailyReward::WatchAdForDailyReward() {
  // Being offline has its own panel; online with no ad ready, the tap does nothing.
  if (!device::isOnline()) return menu->slideIn(Panel::NoInternet, MainMenuScript::panelLeftAxis);
  if (!AdsManager::isAdReady()) return;
  AdsManager::showAdFor(
      this, [this] { VideoAdComplete(); }, [this] { VexoFailed(); });
}

void DailyReward::WatchAdForDailyRewardLater() {
  menu->slideOut(Panel::DailyRewardVideo, MainMenuScript::panelLeftAxis);
  menu->GoToMainMenu(Panel::Calendar);
}

void DailyReward::HideNoInternetPanel() { menu->slideOut(Panel::NoInternet, MainMenuScript::panelRightAxis); }

void DailyReward::VideoAdComplete() {
  after(kAdCompleteDelay, [this] {
    menu->slideOut(Panel::DailyRewardVideo, MainMenuScript::panelRightAxis);
    claimRewardBtn->setActive(claimable_);
  });
}

void DailyReward::VexoFailed() { rewardedVideoAdFailed->setActive(true); }

}  // namespace cc
