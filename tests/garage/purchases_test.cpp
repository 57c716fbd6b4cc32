/*
 * Checks how looks and upgrades are paid for: with a voucher first, then with coins, and with
 * nothing once owned. Each kind of purchase is wrapped in a Goods record, so the same two tests
 * run over all nine. The last tests cover refitting owned items, the upgrade goals and the balance
 * of prices against a new player's purse. Purchases change saved keys, so the fixture starts from
 * a relaunch and the game's first values.
 */
#include "garage/purchases.h"

#include "core/saved_keys.h"
#include "garage/car_save_keys.h"
#include "garage/price_table.h"
#include "menu/first_values.h"
#include "menu/menu_table.h"
#include "support/engine_test.h"

namespace cc {
namespace {

using namespace saved;

constexpr int kCar = 1;
constexpr int kItem = 3;  // of every look, and not the factory's

class Purchases : public EngineTest {
 protected:
  void SetUp() override {
    relaunch();
    SettingStartUpPlayerPrefsForGame();
  }
};

struct Goods {
  const char* name;
  int price;
  std::vector<Int> vouchers;  // in the order in which they go
  std::function<Payment()> buy;
  std::function<bool()> isBought;
};

// The lambdas copy their arguments, since they run long after this call has returned. An item
// counts as bought when it is both fitted and owned.
Goods look(const char* name, Look look, int price, std::vector<Int> vouchers = {}) {
  return {name, price, vouchers, [=] { return applyItem(kCar, look, kItem, itemCost(look, kItem)); },
          [=] { return savedItem(kCar, look) == kItem && ownsItem(kCar, look, kItem); }};
}

// Sells the step from level 2 to 3, whose price is at index 1 of the track. The level is set to 2
// only if the key is absent, so a second call finds 3 and has nothing left to sell.
Goods lastUpgrade(const char* name, int track, std::vector<Int> vouchers = {}) {
  const auto buy = [=] {
    CarSaveKeys(kCar).level(track).setIfAbsent(2);
    return buyUpgrade(kCar, track);
  };
  return {name, priceTable().upgrades[track][1], vouchers, buy,
          [=] { return CarSaveKeys(kCar).level(track).get() == 3; }};
}

std::vector<Goods> allGoods() {
  return {look("decal", Look::Decal, priceTable().carDecalsPrice, {MB_FreeDecals, WF_FreeDecals}),
          look("rims", Look::Rims, priceTable().carRimsPrice, {MB_FreeRims, WF_FreeRims}),
          look("paint", Look::Paint, priceTable().carPaintPrice, {MB_FreePaint, WF_FreePaint}),
          look("neon", Look::Neon, carTable().neonPrices[kItem]),
          look("tint", Look::Tint, carTable().tintPrices[kItem]),
          lastUpgrade("engine", track::kEngine, {MB_FreeUpgrade, WF_FreeEngineUpgrades}),
          lastUpgrade("gear", track::kGear, {MB_FreeUpgrade}),
          lastUpgrade("tyres", track::kTyres),
          lastUpgrade("brakes", track::kBrakes)};
}

// The vouchers that are set to 1 before a purchase's own are emptied. WF_FreeModification belongs
// to none of the goods, so it must never pay here.
const std::vector<Int> kVouchers{MB_FreeDecals, WF_FreeDecals,  MB_FreeRims,           WF_FreeRims,        MB_FreePaint,
                                 WF_FreePaint,  MB_FreeUpgrade, WF_FreeEngineUpgrades, WF_FreeModification};

TEST_F(Purchases, CoinsPayOnceAndOnlyWhenTheySufficeWhateverOtherVouchersAreHeld) {
  for (const Goods& goods : allGoods()) {
    SCOPED_TRACE(goods.name);
    for (const Int& voucher : kVouchers) voucher.set(1);
    for (const Int& voucher : goods.vouchers) voucher.set(0);

    // One coin too few must leave both the purse and the item untouched. The exact price then
    // empties the purse, and a repeat with a full purse costs nothing.
    Currency.set(goods.price - 1);
    EXPECT_EQ(goods.buy(), Payment::Short);
    EXPECT_FALSE(goods.isBought());
    EXPECT_EQ(Currency.get(), goods.price - 1);

    Currency.set(goods.price);
    EXPECT_EQ(goods.buy(), Payment::Coins);
    EXPECT_TRUE(goods.isBought());
    EXPECT_EQ(Currency.get(), 0);

    Currency.set(goods.price);
    EXPECT_EQ(goods.buy(), Payment::Nothing);
    EXPECT_EQ(Currency.get(), goods.price);
  }
}

TEST_F(Purchases, TheMagicBoxsVoucherGoesFirstAndEitherGoesBeforeCoins) {
  for (const Goods& goods : allGoods()) {
    // Goods without vouchers skip this loop; the coin test covers them.
    for (size_t first = 0; first < goods.vouchers.size(); ++first) {
      SCOPED_TRACE(goods.vouchers[first].name());
      // Clears what the previous turn bought; otherwise the item would already be owned and no
      // voucher would be needed.
      SetUp();
      Currency.set(goods.price);
      // A count below zero, from a damaged save, pays for nothing.
      const auto held = [&](size_t i) { return i < first ? -1 : 2; };
      for (size_t i = 0; i < goods.vouchers.size(); ++i) goods.vouchers[i].set(held(i));

      EXPECT_EQ(goods.buy(), Payment::Voucher);
      EXPECT_EQ(goods.buy(), Payment::Nothing);
      EXPECT_TRUE(goods.isBought());
      EXPECT_EQ(Currency.get(), goods.price);
      // The first voucher with a positive count loses one and the rest keep theirs. For decals
      // with first = 1, counts of -1 and 2 become -1 and 1.
      for (size_t i = 0; i < goods.vouchers.size(); ++i) EXPECT_EQ(goods.vouchers[i].get(), held(i) - (i == first));
    }
  }
}

TEST_F(Purchases, WhatWasBoughtOrCameWithTheCarIsFreeToWearAgain) {
  // The purse holds the price of one set of rims, so the refits below have to be free. Ownership
  // is kept per car, as the last check shows.
  Currency.set(priceTable().carRimsPrice);
  const auto fit = [](int rims) { return applyItem(kCar, Look::Rims, rims, itemCost(Look::Rims, rims)); };
  EXPECT_EQ(fit(kItem), Payment::Coins);
  for (const int rims : {factoryItem(kCar, Look::Rims), kItem}) {
    EXPECT_EQ(fit(rims), Payment::Nothing);
    EXPECT_EQ(CarSaveKeys(kCar).rims().get(), rims);
  }
  EXPECT_FALSE(ownsItem(kCar + 2, Look::Rims, kItem));
}

TEST_F(Purchases, UpgradesCountTowardTheGoalsOfDaysSixAndSeven) {
  Currency.set(100000);
  currentdate.set(6);
  // Day six takes the four tracks from level 1 to 2, and day seven takes them on to 3.
  for (int track = 0; track < kUpgradeTracks; ++track) buyUpgrade(kCar, track);
  currentdate.set(7);
  for (int track = 0; track < kUpgradeTracks; ++track) {
    // Checked before each purchase: the goal of day seven stays open until the fourth track is
    // done.
    EXPECT_EQ(Day7Upgrade.get(), 0);
    buyUpgrade(kCar, track);
  }
  EXPECT_EQ(Day7Upgrade.get(), 1);

  // Nothing is left to buy, yet pressing a finished track marks the goal again. The counters do
  // not move: 4 upgrades on day six and 8 in all.
  Day7Upgrade.set(0);
  EXPECT_EQ(buyUpgrade(kCar, track::kTyres), Payment::Nothing);
  EXPECT_EQ(Day7Upgrade.get(), 1);
  EXPECT_EQ(Day6Upgrade.get(), 4);
  EXPECT_EQ(Upgrades.get(), 8);
}

TEST_F(Purchases, ANewPlayerAffordsAPaintAtOnceAndAnUpgradeAfterAFewRuns) {
  constexpr int kOrdinaryRun = 300;  // two minutes of an endless run, as the autopilot drives it
  const int wallet = menuTable().freeGoldAmount, paint = priceTable().carPaintPrice;
  EXPECT_GE(wallet, paint);
  // Starts above the dearest price that the loop accepts, wallet + 600 against wallet + 900, so
  // the minimum always comes from a real upgrade.
  int cheapest = wallet + 3 * kOrdinaryRun;
  for (int track = 0; track < kUpgradeTracks; ++track) {
    // A first upgrade must be out of reach after one ordinary run and within reach after two, if
    // nothing else is bought.
    EXPECT_GT(upgradeCost(track, 1).gold, wallet + kOrdinaryRun);
    EXPECT_LE(upgradeCost(track, 1).gold, wallet + 2 * kOrdinaryRun);
    cheapest = std::min(cheapest, upgradeCost(track, 1).gold);
  }
  EXPECT_LE(cheapest, wallet - paint + 3 * kOrdinaryRun);  // with the paint bought
}

}  // namespace
}  // namespace cc
