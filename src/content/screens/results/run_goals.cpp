/*
 * Builds the daily goals panel twice for a run, both times with addGoalPanel: on the pause side
 * with skip buttons, and in the results body without them. The builder binds a row's buttons to
 * the panel's handlers with the goal's index and stores the row under that same index, so the two
 * must stay in step.
 */
#include "content/screens/results/results.h"
#include "content/screens/results/reward_widgets.h"
#include "core/options_handler.h"
#include "core/saved_keys.h"
#include "platform/tween/tween_animation.h"
#include "rewards/daily_goals_run_panel.h"
#include "rewards/daily_goals_script.h"
#include "rewards/wallet_text.h"

namespace cc {
namespace {

using namespace theme;
using Panel = DailyGoalGamePlay;

// Opaque, as both panels lie over something else.
Ref<Panel> addGoalPanel(const Widget& parent, vec2 size, float header, bool skippable) {
  constexpr float kInset = 12, kRowGap = 6, kSkipRoom = 136;
  const Widget box = parent.image(sprites::rounded(14), size).named("DailyGoals").color(kInk).blocking();
  box.image(sprites::card(kBlue), 0).stretch();
  const auto panel = box->add<Panel>();
  const Widget title = box.row(10).at(anchor::kTopLeft, {24, 19 - header / 2});
  title.get<Layout>()->alignment = anchor::kLeft;
  title.heading("DAILY GOALS", 30).shadow();
  title.label(fmt::format("(Day {})", goalDay())).color(kCyan);

  // Chosen so that rows, gaps and the inset below fill what the header leaves. With three goals, a
  // height of 300 and a header of 56 a row gets 238 / 3 - 6 = 73.3, and 3 * 73.3 + 2 * 6 + 12 is
  // 244 again.
  const vec2 rowSize{size.x - 2 * kInset, (size.y - header - kInset + kRowGap) / kGoalsPerDay - kRowGap};
  const Widget list = box.column(kRowGap).at(anchor::kBottom, {0, kInset});
  for (int goal = 0; goal < kGoalsPerDay; ++goal) {
    auto [root, row] = addGoalRow(list, goal, rowSize, skippable ? kSkipRoom : 0);
    Widget(row.claimBtn).onClick(panel, &Panel::ClaimDailyGoal, goal);
    if (skippable) {
      row.skipBtn = root.button(fmt::format("goal.skip.{}", goal), "SKIP", Style::Cyan)
                        .size({kSkipRoom, kSmallestControl})
                        .at(anchor::kRight, {-14, 0})
                        .withIcon(icon::kVideo)
                        .onClick(panel, &Panel::ShowRewardedAd, goal);
    }
    // Stored last, since skipBtn is set on the local row above.
    panel->rows[goal] = row;
  }
  panel->GoldCoinParticle = addCoinShower(box).at(size.x / 4, 0);
  return panel;
}

void addPauseGoals(const Widget& side) {
  const Ref<Panel> panel = addGoalPanel(side, side->parent()->get<RectTransform>()->size, 80, true);
  const Widget box(panel->object());
  box.chip(sprites::goldCoin(), "").at(anchor::kTopRight, {-22, -19}).part("value")->add<WalletText>(saved::Currency);

  const Widget message = box.group("Message", {600, 40}).at(anchor::kBottom, {0, -50}).opacity(1).hidden();
  panel->ReasonText = message.label("", 22).color(kDanger);
  // Sets the opacity back to 1 before the fade, or a second message would stay invisible. It is
  // gone after 2.9 seconds of unscaled time, which a stopped game clock does not hold up.
  message->add<TweenAnimation>([message](TweenAnimation&) {
    return tween::fade(message.opacity(1).get<CanvasGroup>(), 0, 0.4f).delay(2.5f).unscaled();
  });
}

}  // namespace

void addRunGoals(RunScene& scene, const Widget& resultsBody) {
  newObject("DailyGoals")->add<DailyGoalsScript>();
  // Looks the goal up when asked instead of keeping its text, so the answer follows todaysGoals().
  scene.options->describeGoal = [](int goal) { return at(todaysGoals(), goal).objDes; };
  addPauseGoals(Widget(scene.pauseGoals));

  const Ref<Panel> afterRun = addGoalPanel(resultsBody, kResultsSlotSize, 56, false);
  afterRun->GameOver = true;
  Widget(afterRun->object()).at(anchor::kCenter, kResultsSlotPlace);
}

}  // namespace cc
