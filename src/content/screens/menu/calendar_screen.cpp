/*
 * Builds the daily reward page, a grid of day boxes beside a card for today's prize, and two
 * dialogs: the offer of a video and the notice that there is no connection. The helpers store
 * their widgets in the DailyReward component, which fills the empty texts and shows the hidden
 * marks. Every button calls back into that component, so addCalendar creates it before anything
 * else. The three panels are registered with the menu, which opens them by their Panel value.
 */
#include "content/screens/menu/shell_screens.h"
#include "rewards/daily_reward.h"
#include "rewards/reward_pop_up.h"

namespace cc {
namespace {

using namespace theme;

// Six boxes of 128 with five gaps of 12 take 828 of the list's 852, so a seventh column or a wider
// box would not fit.
constexpr int kColumns = 6;
constexpr vec2 kBoxSize{128, 146};
constexpr vec2 kListSize{852, 536};
constexpr vec2 kTodaySize{340, 536};
constexpr float kFoot = 22;
constexpr float kTop = 162;  // below the title

// From the foot to below the title, however tall the screen.
Widget tall(const Widget& widget, float height) {
  // Only the top anchor moves, so the widget must already be anchored at its parent's foot: call
  // at() before this. The height then counts as a difference from the parent's, and the width is
  // read back so that it stays as it was.
  widget.get<RectTransform>()->anchorMax.y = 1;
  return widget.size({widget.get<RectTransform>()->size.x, -height});
}

// Writes into the caller's box through the reference. The texts stay empty and the four marks
// hidden until DailyReward sets them.
void addBox(const Widget& content, DailyReward::Box& box, int index) {
  const Widget root = content.group(fmt::format("day {}", index + 1), kBoxSize);
  root.card(kBoxSize);
  box.dailyRewardDaysTxt = root.caption("", kCyan).at(anchor::kTop, {0, -10});
  box.dailyRewardImgs = root.image(sprites::goldCoins(), 70).at(0, 6);
  box.dailyRewardsGoldTxt = root.number("", 26).shadow().at(anchor::kBottom, {0, 10});
  const Widget highlight = root.image(sprites::frame(), kBoxSize).color(kGold).pulsing(1.04f).hidden();
  box.todaysDailyReward = highlight;
  // Comes after the picture and texts so that it dims them, and before the tick, which has to stay
  // bright on top.
  box.dailyRewardToCome = root.image(sprites::rounded(10), kBoxSize).color(withAlpha(kInk, 0.62f)).hidden();
  box.dailyRewardGained = root.image(sprites::tick(), 62).at(0, 4).hidden();
}

void addTodaysCard(const Widget& body, Ref<DailyReward> calendar) {
  const Widget card = tall(body.card(kTodaySize, kGold).at(anchor::kBottomRight, {0, kFoot}), kFoot);
  card.caption("TODAY'S REWARD", kGold).at(anchor::kTop, {0, -22});
  // Added before the prize picture and centred on nearly the same spot, so the rays show around
  // it.
  card.shine(280).at(0, 92);
  calendar->todaysPrizeImg = card.image(sprites::goldCoins(), 150).at(0, 96);
  calendar->todaysPrizeTxt = card.heading("", 34).named("calendar.today").shadow().at(0, -20).width(300);
  card.label("A new reward every day. Miss a day and the streak starts again at day 1.", 18)
      .wrap({290, 70})
      .align(Text::Align::Center)
      .at(0, -92);
  calendar->claimRewardBtn = card.mainButton("calendar.claim", "CLAIM")
                                 .size({290, 84})
                                 .withIcon(icon::kGift)
                                 .pulsing(1.03f)
                                 .at(anchor::kBottom, {0, 22})
                                 .onClick(calendar, &DailyReward::ClaimButton);
}

void addAdWindow(const MenuScene& scene, Ref<DailyReward> calendar) {
  const Dialog dialog = scene.dialogs.dialog("dailyad", "WATCH A VIDEO", {640, 340});
  scene.menu->setPanel(Panel::DailyRewardVideo, dialog);
  dialog.body.image(sprites::glyph(icon::kVideo), 70).color(kCyan).at(anchor::kLeft, {50, 10});
  dialog.body.label("Watch a short video, then claim today's reward.", 24).wrap({440, 80}).at(50, 14);
  // Stays hidden unless DailyReward reports a failed video, so the window can remain open for
  // another try.
  calendar->rewardedVideoAdFailed =
      dialog.body.caption("The video could not be shown.", kDanger).at(anchor::kBottom, {0, 122}).hidden();
  dialog.button("dailyad.later", "LATER").onClick(calendar, &DailyReward::WatchAdForDailyRewardLater);
  dialog.button("dailyad.watch", "WATCH", Style::Primary)
      .withIcon(icon::kVideo)
      .onClick(calendar, &DailyReward::WatchAdForDailyReward);
}

void addNoInternetDialog(const MenuScene& scene, Ref<DailyReward> calendar) {
  const Dialog dialog = scene.popUps.dialog("nointernet", "NO CONNECTION", {600, 300});
  scene.menu->setPanel(Panel::NoInternet, dialog);
  dialog.message("Connect to the internet to watch the video.");
  dialog.button("nointernet.ok", "OK", Style::Primary).onClick(calendar, &DailyReward::HideNoInternetPanel);
}

}  // namespace

void addCalendar(MenuScene& scene) {
  const Ref<DailyReward> calendar = scene.addFeature<DailyReward>();
  calendar->popUp = scene.rewardPopUp;
  const Screen page = scene.pages.page("calendar", "DAILY REWARDS");
  scene.menu->setPanel(Panel::Calendar, page);

  // Together in the middle of a wide window.
  const Widget both = tall(
      page.body.group("calendar", {kListSize.x + kTodaySize.x + 24, kListSize.y + kFoot}).at(anchor::kBottom), kTop);
  // The parent already ends 162 below the top of the page, so only the foot is taken off here. On
  // a page 720 high the parent is 558 and the list 536, the height in kListSize.
  const Widget list = tall(both.list("days", kListSize, kColumns, 12).at(anchor::kBottomLeft, {0, kFoot}), kFoot);
  calendar->dailyrewardScrollRect = list;
  const Widget content = list.part("content");
  // The index ties a box to its day: boxes[0] is day 1.
  for (int index = 0; index < kCalendarBoxes; ++index) addBox(content, calendar->boxes[index], index);
  addTodaysCard(both, calendar);
  addAdWindow(scene, calendar);
  addNoInternetDialog(scene, calendar);
}

}  // namespace cc
