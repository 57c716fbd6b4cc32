/*
 * Decides what a magic box pays and pays it. savedPrizeStock looks through the cars for items
 * still to be had, drawMagicBoxPrize uses that to avoid useless vouchers, and payMagicBoxPrize
 * books the result. Only the last of them changes the saved state, so a prize can be drawn ahead
 * and paid later, but must be paid once.
 */
#include "menu/magic_box_prize.h"

#include <array>

#include "core/saved_keys.h"
#include "garage/car_save_keys.h"
#include "garage/car_table.h"
#include "platform/scene/random.h"

namespace cc {
namespace {

constexpr std::array<int, MagicBoxPrize::kTopTier> kTierGold{5000, 7000, 8000};
constexpr int kFirstPaidDecal = 2;  // the plain body and the first decal come with the car
constexpr int kDraws = 9;           // 0 to 8, and a 0 is drawn again from 1

// The lock is passed as a pointer to member, so one loop serves decals, rims and paints. Both ends
// of the range are included.
bool anyLocked(const CarSaveKeys& car, CarSaveKeys::Int (CarSaveKeys::*lock)(int) const, int first, int last) {
  for (int item = first; item <= last; ++item) {
    if ((car.*lock)(item).get() == 1) return true;
  }
  return false;
}

// The upper bound is left out of the draw, so the + 1 makes tier 3 possible.
int drawTier() { return Random::range(1, MagicBoxPrize::kTopTier + 1); }

std::string coinsText(const MagicBoxPrize& prize) {
  return fmt::format("{} Gold Coins and {} Silver Coins..", MagicBoxPrize::goldOf(prize.tier), MagicBoxPrize::kSilver);
}

}  // namespace

int MagicBoxPrize::goldOf(int tier) { return tier >= 1 && tier <= kTopTier ? kTierGold[tier - 1] : 0; }

PrizeStock savedPrizeStock() {
  PrizeStock stock;
  for (int index = 0; index < int(carTable().cars.size()); ++index) {
    const CarSaveKeys car(index);
    // The results are gathered with |=, so one car with something left is enough, and later cars
    // cannot clear it.
    stock.decal |= anyLocked(car, &CarSaveKeys::decalLocked, kFirstPaidDecal, kDecalSlots - 1);
    stock.rim |= anyLocked(car, &CarSaveKeys::rimLocked, 1, kRims);
    stock.paint |= anyLocked(car, &CarSaveKeys::paintLocked, 0, kPaints - 1);
    stock.upgrade |= car.level(0).get() < kUpgradeLevels || car.level(1).get() < kUpgradeLevels;
  }
  return stock;
}

MagicBoxPrize drawMagicBoxPrize(const PrizeStock& stock) {
  // The numbers 1 to 8 are equally likely and go in pairs: decal, rim, paint, upgrade. With
  // everything in stock each kind has a chance of 1 in 4.
  int r = Random::range(0, kDraws);
  if (r == 0) r = Random::range(1, kDraws);
  if (r <= 2) {
    if (stock.decal) return {MagicBoxPrize::kDecal, drawTier()};
    // Draws again among the later kinds only. Without decals the range is 3 to 8, which leaves
    // rim, paint and upgrade 1 in 3 each. The walk never turns back, so a 7 or 8 without upgrades
    // in stock ends in coins of the top tier.
    r = Random::range(3, kDraws);
  }
  if (r <= 4) {
    if (stock.rim) return {MagicBoxPrize::kRim, drawTier()};
    r = Random::range(5, kDraws);
  }
  if (r <= 6) {
    if (stock.paint) return {MagicBoxPrize::kPaint, drawTier()};
    r = Random::range(7, kDraws);
  }
  if (stock.upgrade) return {MagicBoxPrize::kUpgrade, drawTier()};
  return {MagicBoxPrize::kCoins, MagicBoxPrize::kTopTier};
}

std::string payMagicBoxPrize(const MagicBoxPrize& prize) {
  std::string text;
  switch (prize.kind) {
    case MagicBoxPrize::kDecal:
      saved::MB_FreeDecals.add(1);
      text = "You have a Decal free for your Car, and gained " + coinsText(prize);
      break;
    case MagicBoxPrize::kRim:
      saved::MB_FreeRims.add(1);
      text = "You have a Rim free for your Car, and gained " + coinsText(prize);
      break;
    case MagicBoxPrize::kPaint:
      saved::MB_FreePaint.add(1);
      text = "You have a Paint free for your Car, and gained " + coinsText(prize);
      break;
    case MagicBoxPrize::kUpgrade: {
      // Gives 1 or 2, as the upper bound is left out.
      const int upgrades = Random::range(1, 3);
      saved::MB_FreeUpgrade.add(upgrades);
      text = fmt::format("You have {} Upgrade free for your Car, and gained {}", upgrades, coinsText(prize));
      break;
    }
    default: text = "You have gained " + coinsText(prize);
  }
  saved::Currency.add(MagicBoxPrize::goldOf(prize.tier));
  // A tier outside 1 to 3 pays no gold, and then no silver either.
  if (MagicBoxPrize::goldOf(prize.tier) > 0) saved::AWARDPOINTS.add(MagicBoxPrize::kSilver);
  return text;
}

}  // namespace cc
