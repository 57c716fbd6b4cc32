/*
 * Checks the magic box from draw to payout. A stock of four flags says which vouchers are still of
 * use, drawMagicBoxPrize turns it into a kind and a tier, and payMagicBoxPrize writes the voucher
 * and coins to the save and returns the message. The draw is random, so its odds are measured over
 * many draws, while payouts are compared exactly. The last test derives the stock from the saved
 * state of the cars.
 */
#include <map>
#include <set>

#include "core/saved_keys.h"
#include "garage/car_save_keys.h"
#include "garage/car_table.h"
#include "menu/magic_box_prize.h"
#include "support/engine_test.h"

namespace cc {
namespace {

using Kind = MagicBoxPrize::Kind;

class MagicBox : public EngineTest {
 protected:
  // Enough draws for the tolerance of 0.03 used below: the standard error of a share of 1/3 is
  // about 0.006, so a correct draw stays about five errors inside it.
  static constexpr int kDraws = 6000;

  // The share of draws that gave each kind; every voucher comes with a tier of 1 to 3.
  static std::map<int, double> shares(const PrizeStock& stock) {
    // A kind that is never drawn gets no entry, which lets the caller compare the number of kinds
    // as well as their shares.
    std::map<int, double> shares;
    for (int draw = 0; draw < kDraws; ++draw) {
      const MagicBoxPrize prize = drawMagicBoxPrize(stock);
      EXPECT_GE(prize.tier, 1);
      EXPECT_LE(prize.tier, MagicBoxPrize::kTopTier);
      // Coins without a voucher are paid at the top tier only.
      if (prize.kind == Kind::kCoins) {
        EXPECT_EQ(prize.tier, MagicBoxPrize::kTopTier);
      }
      shares[prize.kind] += 1.0 / kDraws;
    }
    return shares;
  }
};

TEST_F(MagicBox, APrizeIsOnlyEverAVoucherThatSomeCarCanUse) {
  // The stock's flags stand for decal, rim, paint and upgrade, in that order.
  struct Case {
    PrizeStock stock;
    std::map<int, double> expected;
  };
  const double quarter = 0.25, third = 1.0 / 3;
  // A missing kind does not always pass its share on evenly. Without decals the other three get a
  // third each, but with decals alone in stock they keep their quarter and the other three
  // quarters become coins, while with upgrades alone every draw is an upgrade.
  const Case cases[] = {
      {{true, true, true, true},
       {{Kind::kDecal, quarter}, {Kind::kRim, quarter}, {Kind::kPaint, quarter}, {Kind::kUpgrade, quarter}}},
      {{false, true, true, true}, {{Kind::kRim, third}, {Kind::kPaint, third}, {Kind::kUpgrade, third}}},
      {{true, false, false, false}, {{Kind::kDecal, quarter}, {Kind::kCoins, 3 * quarter}}},
      {{false, false, false, true}, {{Kind::kUpgrade, 1}}},
      {{false, false, false, false}, {{Kind::kCoins, 1}}},
  };
  for (const Case& c : cases) {
    const std::map<int, double> drawn = shares(c.stock);
    // An unexpected extra kind fails here; an expected kind that was never drawn makes at() throw
    // below.
    ASSERT_EQ(drawn.size(), c.expected.size());
    for (const auto& [kind, share] : c.expected) EXPECT_NEAR(drawn.at(kind), share, 0.03) << "kind " << kind;
  }
}

// Tiers 1, 2 and 3 pay 5000, 7000 and 8000 gold, and the silver is the same for all of them.
TEST_F(MagicBox, EachPrizePaysItsVoucherItsCoinsAndSaysSo) {
  struct Case {
    MagicBoxPrize prize;
    saved::Int voucher;
    int gold;
    std::string text;
  };
  const Case cases[] = {
      {{Kind::kDecal, 1},
       saved::MB_FreeDecals,
       5000,
       "You have a Decal free for your Car, and gained 5000 Gold Coins and 10 Silver Coins.."},
      {{Kind::kRim, 2},
       saved::MB_FreeRims,
       7000,
       "You have a Rim free for your Car, and gained 7000 Gold Coins and 10 Silver Coins.."},
      {{Kind::kPaint, 3},
       saved::MB_FreePaint,
       8000,
       "You have a Paint free for your Car, and gained 8000 Gold Coins and 10 Silver Coins.."},
      {{Kind::kCoins, 3}, saved::MB_FreeUpgrade, 8000, "You have gained 8000 Gold Coins and 10 Silver Coins.."},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh save, because the silver and the voucher are compared as totals and
    // would otherwise add up from case to case.
    relaunch();
    // Starting from 100 shows that gold is added to the balance, not written over it: a tier 1
    // prize leaves 5100.
    saved::Currency.set(100);
    EXPECT_EQ(payMagicBoxPrize(c.prize), c.text);
    EXPECT_EQ(saved::Currency.get(), 100 + c.gold);
    EXPECT_EQ(saved::AWARDPOINTS.get(), MagicBoxPrize::kSilver);
    EXPECT_EQ(c.voucher.get(), c.prize.kind == Kind::kCoins ? 0 : 1) << c.text;
  }

  // An upgrade prize grants one or two at random. If both were equally likely, forty claims would
  // miss one of them about once in 2^39 runs.
  std::set<int> upgrades;
  for (int claim = 0; claim < 40; ++claim) {
    // Cleared before every claim, so the value read back is what this claim alone granted.
    saved::MB_FreeUpgrade.set(0);
    const std::string text = payMagicBoxPrize({Kind::kUpgrade, 1});
    upgrades.insert(saved::MB_FreeUpgrade.get());
    EXPECT_EQ(text,
              fmt::format("You have {} Upgrade free for your Car, and gained 5000 Gold Coins and 10 Silver Coins..",
                          saved::MB_FreeUpgrade.get()));
  }
  EXPECT_EQ(upgrades, (std::set<int>{1, 2}));
}

TEST_F(MagicBox, AGarageWithNothingLeftToBuyGetsTheTopCoinBag) {
  // Marks everything as bought, where 0 in a locked key means owned. The loops start at different
  // numbers: decals at 2, paints at 0, and rims run from 1 up to and including kRims.
  const auto everything = [](int level) {
    for (int index = 0; index < int(carTable().cars.size()); ++index) {
      const CarSaveKeys car(index);
      for (int decal = 2; decal < kDecalSlots; ++decal) car.decalLocked(decal).set(0);
      for (int rim = 1; rim <= kRims; ++rim) car.rimLocked(rim).set(0);
      for (int paint = 0; paint < kPaints; ++paint) car.paintLocked(paint).set(0);
      for (int track = 0; track < kUpgradeTracks; ++track) car.level(track).set(level);
    }
  };
  everything(kUpgradeLevels);
  const PrizeStock none = savedPrizeStock();
  EXPECT_FALSE(none.decal || none.rim || none.paint || none.upgrade);
  const MagicBoxPrize prize = drawMagicBoxPrize(none);
  EXPECT_EQ(prize.kind, Kind::kCoins);
  EXPECT_EQ(MagicBoxPrize::goldOf(prize.tier), 8000);

  // One decal in the last slot of the last car and one track below the top level on the first car
  // are enough to bring those two kinds back, so the scan has to reach both ends of the table.
  CarSaveKeys(carTable().cars.size() - 1).decalLocked(kDecalSlots - 1).set(1);
  CarSaveKeys(0).level(1).set(2);
  const PrizeStock some = savedPrizeStock();
  EXPECT_TRUE(some.decal && some.upgrade);
  EXPECT_FALSE(some.rim || some.paint);
}

}  // namespace
}  // namespace cc
