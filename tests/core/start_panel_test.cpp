/*
 * Checks the panel shown before a run: what its boosts cost, how long double coins last, which
 * goals are ticked and what the free draw gives. Tests open it through open(), press its handlers
 * directly and read the results from the player, the car and the saved purse. DoubleCoin is static
 * and outlives a scene, so tests reset it or load a new run where that matters.
 */
#include "core/start_panel.h"
#include "content/scenes/run_parts.h"
#include "core/car/car_controller.h"
#include "core/saved_keys.h"
#include "platform/ui/text.h"
#include "support/bare_run.h"

namespace cc {
namespace {

class StartPanel : public BareRun {
 protected:
  // The panel is added after the load and gets two frames to start up. The purse is filled last,
  // so the amount holds from the moment the caller gets the panel.
  QJ_StartPanel& open(int silver) {
    load(GameMode::Track);
    addStartPanel(scene);
    runFrames(2);
    saved::AWARDPOINTS.set(silver);
    return *findComponent<QJ_StartPanel>();
  }

  static bool bought(Ref<Object> panel) { return panel->find("Bought")->activeSelf(); }
};

TEST_F(StartPanel, EachBoostCostsFiveSilverCoinsAndAnUnknownOneNothing) {
  QJ_StartPanel& panel = open(12);
  panel.OnPressCoinsButton(7);
  EXPECT_EQ(saved::AWARDPOINTS.get(), 12);

  // Two lives take 12 coins down to 2, which is too little for the double coins tried next.
  panel.OnPressCoinsButton(QJ_StartPanel::kExtraLife);
  panel.OnPressCoinsButton(QJ_StartPanel::kExtraLife);
  EXPECT_EQ(player().livesCount, QJ_PlayerHandler::kFullLives + 2);
  EXPECT_TRUE(bought(panel.PickUPPanel));
  EXPECT_EQ(saved::AWARDPOINTS.get(), 2);

  panel.OnPressCoinsButton(QJ_StartPanel::kDoubleCoins);
  EXPECT_EQ(panel.ReasonText->text, "Not Enough Coins");
  EXPECT_FALSE(QJ_StartPanel::DoubleCoin);

  saved::AWARDPOINTS.set(5);
  car().NoS = car().TotalNoS;
  panel.OnPressCoinsButton(QJ_StartPanel::kNos);
  EXPECT_EQ(car().NoS, car().TotalNoS) << "a full tank takes no more";
  EXPECT_EQ(saved::AWARDPOINTS.get(), 0);
}

TEST_F(StartPanel, DoubleCoinsLastForTheRunTheyWereBoughtFor) {
  QJ_StartPanel& panel = open(5);
  panel.OnPressCoinsButton(QJ_StartPanel::kDoubleCoins);
  ASSERT_TRUE(QJ_StartPanel::DoubleCoin);
  load(GameMode::Endless);  // which has no start panel
  EXPECT_FALSE(QJ_StartPanel::DoubleCoin);
}

TEST_F(StartPanel, TheGoalsShowTheirStateAndTheFreeDrawCanComeUpEmpty) {
  // One character per goal, in the order of the stars: a 1 shows the tick sprite, a 0 does not.
  saved::DailyGoal.set("0101");
  QJ_StartPanel& panel = open(0);
  std::vector<bool> ticked;
  for (const auto& star : panel.goalsStars) ticked.push_back(star->sprite == panel.TickSprite);
  EXPECT_EQ(ticked, (std::vector<bool>{false, true, false, true}));

  int empty = 0;
  for (int draw = 0; draw < 24; ++draw) {
    const int lives = player().livesCount;
    // Lives, NOS and the static flag are noted or reset before each draw, so a change in one of
    // them belongs to this draw.
    const float nos = car().NoS = 10;
    QJ_StartPanel::DoubleCoin = false;
    panel.OnCompleteAnimation();
    const bool drewNothing = player().livesCount == lives && car().NoS == nos && !QJ_StartPanel::DoubleCoin;
    empty += drewNothing;
    if (drewNothing) {
      EXPECT_EQ(panel.ReasonText->text, "No boost this time");
    }
    EXPECT_EQ(drewNothing,
              !panel.NosTick->activeSelf() && !panel.CoinsTick->activeSelf() && !panel.PickUpTick->activeSelf());
    // Ticks stay on once shown, so they are hidden here; otherwise a later empty draw would seem
    // to have won something.
    for (const Ref<Object>& tick : {panel.NosTick, panel.CoinsTick, panel.PickUpTick}) tick->setActive(false);
  }
  // The draw is random, so no exact count is expected, just at least one empty and one winning
  // draw among the 24.
  EXPECT_GT(empty, 0);
  EXPECT_LT(empty, 24);
}

}  // namespace
}  // namespace cc
