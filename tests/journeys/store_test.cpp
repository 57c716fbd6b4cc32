/*
 * Checks the store's magic box and the map's sale of worlds by setting the saved counters and then
 * tapping through the panels. The box's prize is drawn into the save before it can be claimed, so
 * the tests read it there and follow it over a relaunch. Purchases are judged by the wallets and
 * the ownership flag before and after the tap.
 */
#include "core/saved_keys.h"
#include "menu/map_table.h"
#include "menu/store_panel.h"
#include "support/journey.h"

namespace cc {
namespace {

class Store : public Journey {
 protected:
  // The count is written before the tab opens, because opening it is what refreshes the text and
  // draws a missing prize.
  void openStore(int boxes) {
    saved::MagicBox.set(boxes);
    run("until visible main.store 20; tap main.store; until visible store.magicbox 5; wait 2.5");
  }
};

TEST_F(Store, TenMagicBoxesPayThePrizeThatWasDrawnAheadAndStartTheCountAgain) {
  run("until visible welcome.save 20; tap welcome.save");
  openStore(9);
  EXPECT_EQ(textOf("magicbox.count"), "9/10");
  EXPECT_FALSE(canTap("magicbox.claim"));
  // Kind and tier are remembered with one box still to go, to show that reaching ten does not draw
  // again.
  const int kind = saved::MagicBox_Reward01.get(), tier = saved::MagicBox_Reward02.get();
  ASSERT_GE(kind, 2);

  // Two more than needed: the claim must bring the count to 0, not carry 2 over.
  saved::MagicBox.set(12);
  relaunch();
  run("until visible main.store 20");
  EXPECT_TRUE(MainMenuScript::ins->object()->get<StorePanel>()->storeBadge->activeSelf()) << "a prize waits";
  openStore(12);
  EXPECT_EQ(textOf("magicbox.count"), "12/10");
  EXPECT_EQ(saved::MagicBox_Reward01.get(), kind) << "the prize stays the same until it is claimed";
  EXPECT_EQ(saved::MagicBox_Reward02.get(), tier);
  const int gold = saved::Currency.get(), silver = saved::AWARDPOINTS.get();
  run("tap magicbox.claim; until visible magicbox.close 5");
  EXPECT_TRUE(shows("Silver Coins.."));
  // Only a lower bound, since the drawn prize may add gold of its own; the silver is fixed at 10.
  EXPECT_GE(saved::Currency.get(), gold + 5000);
  EXPECT_EQ(saved::AWARDPOINTS.get(), silver + 10);
  EXPECT_EQ(saved::MagicBox.get(), 0);
  // Zero means that no prize is drawn, and it stays so until the tab is opened again.
  EXPECT_EQ(saved::MagicBox_Reward01.get(), 0);
  run("tap magicbox.close; wait 0.5");
  EXPECT_FALSE(canTap("magicbox.claim"));

  run("key back; wait 1");
  saved::currentdate.set(4);
  openStore(0);
  EXPECT_EQ(saved::Day4Store.get(), 1) << "the goal of day 4";
  EXPECT_EQ(textOf("magicbox.count"), "0/10");
  EXPECT_GE(saved::MagicBox_Reward01.get(), 2) << "a new prize is drawn when the tab opens";
}

TEST_F(Store, APrizeOfAnUnknownKindIsDrawnAgain) {
  run("until visible welcome.save 20; tap welcome.save");
  // 1 lies just under the lowest kind, 7 is a small unknown one, and the ends of int stand for
  // arbitrary damage.
  for (const int damaged : {INT_MIN, 1, 7, INT_MAX}) {
    SCOPED_TRACE(damaged);
    saved::MagicBox_Reward01.set(damaged);
    // Ten boxes make the prize claimable at once, so the unknown kind has to be replaced by the
    // time the tab is open.
    openStore(10);
    EXPECT_GE(saved::MagicBox_Reward01.get(), MagicBoxPrize::kFirstKind);
    EXPECT_LE(saved::MagicBox_Reward01.get(), MagicBoxPrize::kCoins);
    // Returns to the main panel, where the next round looks for the store button.
    run("key back; wait 1");
  }
}

TEST_F(Store, TheMapSellsAWorldOnlyToWalletsThatCanPayForIt) {
  run("until visible welcome.save 20; tap welcome.save; until visible main.map 10; tap main.map");
  run("until visible map.buy.3 5");
  EXPECT_FALSE(canTap("map.buy.1")) << "owned from the start";
  EXPECT_FALSE(canTap("map.buy.5"));
  // Worlds are numbered from 1 in the buttons and in ENV, but from 0 in the price tables and
  // SelectedEnv, so world 3 has index 2.
  const int price = mapTable().envGoldPrice[2], silverPrice = mapTable().envSilverPrice[2];

  saved::Currency.set(price);
  // Gold is exact and silver one short: a sale that took the gold before looking at the silver
  // would show in the checks below.
  saved::AWARDPOINTS.set(silverPrice - 1);
  run("tap map.buy.3; until visible environment.buy 3");
  EXPECT_TRUE(shows("NIGHT CITY"));
  run("tap environment.buy; until visible coins.close 3");
  EXPECT_EQ(saved::ENV(3).get(), 0);
  EXPECT_EQ(saved::Currency.get(), price) << "nothing is taken";
  EXPECT_EQ(saved::AWARDPOINTS.get(), silverPrice - 1);
  run("tap coins.close; wait 1");

  saved::AWARDPOINTS.set(silverPrice);
  // With both wallets at exactly the price the sale goes through and leaves them at 0.
  run("tap map.buy.3; until visible environment.buy 3; tap environment.buy; wait 1");
  EXPECT_EQ(saved::ENV(3).get(), 1);
  EXPECT_EQ(saved::Currency.get(), 0);
  EXPECT_EQ(saved::AWARDPOINTS.get(), 0);
  EXPECT_EQ(saved::SelectedEnv.get(), 2);
  EXPECT_FALSE(canTap("map.buy.3"));
  EXPECT_TRUE(canTap("map.buy.2"));

  // Going through the modes tab and back must not add a step to the way out: one press of back
  // still leads to the main panel.
  run("tap map.modes; wait 1.5; tap map.mode.3; wait 1; tap map.worlds; wait 1.5; key back; wait 1");
  EXPECT_TRUE(canTap("main.map")) << "back on the main panel";
}

}  // namespace
}  // namespace cc
