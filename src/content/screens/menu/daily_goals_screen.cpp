/*
 * Builds the daily goals card inside whatever place the caller gives it, with one row for each
 * goal, a booster strip at the foot and a pop-up for the opened box. A single DailyGoalsManager
 * sits on the card, holds the widgets and receives the clicks, so it is added before the rows are
 * made. Sizes follow the card: the rows divide the list's height through their anchors, and the
 * bars widen with it. Which buttons, tags and reward panels are visible is left to the manager.
 */
#include "content/screens/menu/shell_screens.h"
#include "content/screens/results/reward_widgets.h"
#include "menu/animation/simple_motions.h"
#include "rewards/booster_box.h"
#include "rewards/daily_goals_menu_panel.h"

namespace cc {
namespace {

using namespace theme;
using Manager = DailyGoalsManager;

constexpr float kInset = 12;
constexpr float kHeader = 58;
// The strip is 10 lower than this. It reaches up to 12 + 94 = 106 and the list ends at 104 + 12 =
// 116, which keeps them 10 apart.
constexpr float kBoosterRoom = 104;
constexpr float kRowGap = 6;
constexpr float kButtons = 132;    // the right of a row: skip and go, or claim
constexpr float kNarrowest = 534;  // the card on the narrowest screen, which the texts are set for

// Texts for show only. Nothing here pays them out, so they must agree with what the manager
// grants.
struct BoxLook {
  const char* gold;
  const char* silver;
};
// The position is the index of the reward panel in the manager, so the order matters.
constexpr BoxLook kBoxLooks[] = {{"1500", ""}, {"1050", "10"}, {"2100", "20"}, {"3150", "30"}};

// A quarter of the list's height, and as wide as it: the bar grows with the card.
GoalRow addRow(const Widget& list, Ref<Manager> goals, int goal) {
  // The height is what a row gives up from its share to make room for the gaps. With four goals
  // that is 6 * 3 / 4 = 4.5 each, 18 in all, the three gaps of 6.
  const Widget root = list.panel({0, -kRowGap * (kGoalsPerDay - 1) / kGoalsPerDay});
  root.get<RectTransform>()->anchorMin = vec2(0);
  // Each row spans the full width and one share of the height. All have the same anchors, and the
  // column sets them one below the other.
  root.get<RectTransform>()->anchorMax = {1, 1.f / kGoalsPerDay};
  // 534 - 24 - 24 - 132 - 20 = 334, so a description wraps before it reaches the buttons even on
  // the narrowest card.
  const float textRoom = kNarrowest - 2 * kInset - 24 - kButtons - 20;
  GoalRow row;
  row.description = root.label("", 19).color(kWhite).wrap({textRoom, 46}).at(anchor::kTopLeft, {24, -8});
  const Widget bar = root.bar({0, 12}, kOrange, kGold).fill(21, kButtons + 104, 14, 0);
  // fill() stretched the bar over the row's height. Bringing the top anchor down to the bottom one
  // lets the next line give it a fixed height of 12.
  bar.get<RectTransform>()->anchorMax.y = 0;
  // The width is a difference too: the row's width less 21 on the left and 236 on the right.
  row.slider = bar.size({-(21 + kButtons + 104), 12});
  row.mileStone = root.caption("").at(anchor::kBottomRight, {-(kButtons + 22), 8});
  // The button pulses inside a holder that a skipped goal grows in.
  const Widget claim =
      root.group("ClaimHolder", {kButtons, kSmallestControl}).at(anchor::kRight, {-12, 0}).pivot(anchor::kCenter);
  row.claimBtn = claim;
  claim.button(fmt::format("goal.claim.{}", goal), fmt::format("+{}", kGoalGold), Style::Green)
      .size({kButtons, kSmallestControl})
      .withIcon(sprites::goldCoin())
      .pulsing()
      .silent()
      .onClick(goals, &Manager::ClaimDailyGoal, goal);
  // Shares the right end of the row with the claim holder and the skip and go buttons, so the
  // manager has to show only those that fit the goal's state.
  row.recievedReward =
      root.tag("CLAIMED", Style::Cyan, {120, 36}).at(anchor::kRight, {-18, 0}).pivot(anchor::kCenter).turned(6);
  row.skipBtn = root.roundButton(fmt::format("goal.skip.{}", goal), icon::kVideo)
                    .at(anchor::kRight, {-12 - kSmallestControl - 10, 0})
                    .pivot(anchor::kCenter)
                    .onClick(goals, &Manager::ShowRewardedAd, goal);
  // This handler counts goals from 1, unlike the claim and skip handlers, which take the index
  // from 0: the first row sends 1 here and 0 there.
  row.goBtn = root.button(fmt::format("goal.go.{}", goal), "GO", Style::Cyan)
                  .size({kSmallestControl + 8, kSmallestControl})
                  .at(anchor::kRight, {-12, 0})
                  .pivot(anchor::kCenter)
                  .onClick(goals, &Manager::GoButtonAwardPanel, goal + 1);
  return row;
}

void addBoosterBar(const Widget& card, Ref<Manager> goals) {
  const Widget strip = card.panel({0, kBoosterRoom - 10}).at(anchor::kBottom, {0, kInset}).stretchX(kInset);
  const Widget box = strip.image(sprites::boosterBox(), 84).at(anchor::kLeft, {14, 4}).pivot(anchor::kCenter);
  box->add<BoosterBoxAnimator>();
  strip.heading("BOOSTER BOX", 22).shadow().at(anchor::kTopLeft, {110, -10});
  // Boxes opened in a row, apart from the bar, which counts the day's goals.
  strip.icon(icon::kFlame, 20).color(kGold).at(anchor::kTopRight, {-122, -6});
  goals->streakTxt =
      strip.caption("", kGold).named("box.streak").width(96).align(Text::Align::Right).at(anchor::kTopRight, {-18, -8});
  goals->boosterBoxScroll = strip.bar({190, 16}, kOrange, kGold, kGoalsPerDay).at(anchor::kBottomLeft, {108, 22});
  goals->claimedTxt = strip.caption("").named("box.goals").at(anchor::kBottomLeft, {306, 22});
  // Hidden at first, like the OPEN button below; the manager brings both out.
  goals->lerpingParticales = strip.image(sprites::glow(), {300, 60})
                                 .color(withAlpha(kGold, 0.6f))
                                 .additive()
                                 .at(anchor::kBottomLeft, {80, 0})
                                 .pulsing(1.1f)
                                 .hidden();
  goals->boosterBoxClaimBtn = strip.button("box.claim", "OPEN", Style::Primary)
                                  .size({140, kSmallestControl})
                                  .withIcon(icon::kBox)
                                  .pulsing(1.05f)
                                  .at(anchor::kBottomRight, {-12, 4})
                                  .silent()
                                  .onClick(goals, &Manager::ClaimBoosterBox)
                                  .hidden();
}

void addBoxPopUp(const MenuScene& scene, Ref<Manager> goals) {
  const Dialog dialog = scene.popUps.dialog("box", "BOOSTER BOX", {640, 420});
  scene.menu->setPanel(Panel::BoosterBox, dialog);
  dialog.body.shine(300).at(0, 60);
  dialog.body.image(sprites::boosterBox(), 150).at(0, 64).pivot(anchor::kCenter)->add<BoosterBoxAnimator>();
  // The panels lie on the same spot, one for each entry of kBoxLooks, and are meant to be seen one
  // at a time. The bound must match that table and the manager's two arrays.
  for (int look = 0; look < 4; ++look) {
    const Widget panel = dialog.body.group(fmt::format("reward {}", look), {560, 120}).at(0, -50);
    const Widget chips = panel.row(16).at(0, 22);
    chips.chip(sprites::goldCoin(), kBoxLooks[look].gold, 180);
    // Tests the first character: an empty text starts with its terminator, so the first look gets
    // a gold chip only.
    if (*kBoxLooks[look].silver) chips.chip(sprites::silverCoin(), kBoxLooks[look].silver, 140);
    goals->boosterBoxTxt[look] = panel.label("Double it with a video", 20).color(kCyan).at(0, -32).width(540);
    goals->boosterBoxRewardPanels[look] = panel;
  }
  goals->doubleRewardBtn = dialog.button("box.double", "DOUBLE", Style::Cyan)
                               .withIcon(icon::kVideo)
                               .onClick(goals, &Manager::DoubleUpReward);
  goals->collectBtn =
      dialog.button("box.collect", "COLLECT", Style::Primary).onClick(goals, &Manager::CloseBoosterClaimPanel);
}

}  // namespace

// The place must have a size of its own, because the card stretches to it and starts from zero.
void addDailyGoals(MenuScene& scene, const Widget& place) {
  const Widget card = place.card(vec2(0), kCyan).stretch();
  const Ref<Manager> goals = card->add<Manager>();
  goals->menu = scene.menu;
  goals->popUp = scene.rewardPopUp;
  // Lives among the scene's covers and not on the card, so that it can block clicks outside the
  // card as well while an animation runs.
  goals->noClick = scene.covers.group("goal animation blocker").blocking().hidden();

  const Widget title = card.row(10).at(anchor::kTopLeft, {24, -18});
  title.get<Layout>()->alignment = anchor::kLeft;
  title.heading("DAILY GOALS", 30).shadow();
  goals->currentDayTxt = title.label("", 22).named("goals.day").color(kCyan);

  const Widget list = card.column(kRowGap).fill(kInset, kInset, kBoosterRoom + kInset, kHeader);
  const Ref<Layout> layout = list.get<Layout>();
  // The column must not fit itself to its rows, because they take their size from it; with fitting
  // on, each would depend on the other.
  layout->fitsWidth = layout->fitsHeight = false;
  layout->alignment = anchor::kTop;
  for (int goal = 0; goal < kGoalsPerDay; ++goal) goals->rows[goal] = addRow(list, goals, goal);
  addBoosterBar(card, goals);
  addBoxPopUp(scene, goals);
}

}  // namespace cc
