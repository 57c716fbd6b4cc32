/*
 * Sets costs, takes payment and records what was bought for both garages. A Cost pairs a gold
 * price with the vouchers that can replace it, and pay() spends one voucher or the coins, or
 * changes nothing when both fall short. Items and levels are written only after payment succeeds,
 * so a refused purchase leaves the car as it was. The returned Payment tells the windows what
 * feedback to give.
 */
#include "garage/purchases.h"

#include "core/saved_keys.h"
#include "garage/car_save_keys.h"
#include "garage/price_table.h"

namespace cc {
namespace {

constexpr int kUpgradeGoalDay = 6;
constexpr int kFullCarGoalDay = 7;
constexpr int kMostVouchers = 9999;  // of one kind, so that a damaged save cannot overflow a sum

bool isFullyUpgraded(int car) {
  for (int track = 0; track < kUpgradeTracks; ++track) {
    if (upgradeLevel(car, track) < kUpgradeLevels) return false;
  }
  return true;
}

Payment raiseLevel(int car, int track) {
  const int level = upgradeLevel(car, track);
  if (level == kUpgradeLevels) return Payment::Nothing;
  const Payment payment = pay(upgradeCost(track, level));
  if (payment == Payment::Short) return payment;
  CarSaveKeys(car).level(track).set(level + 1);
  saved::Upgrades.add(1);
  if (saved::currentdate.get() == kUpgradeGoalDay) saved::Day6Upgrade.add(1);
  return payment;
}

}  // namespace

int Cost::vouchersHeld() const {
  int held = 0;
  // Each kind is clamped before it is added: counts of -3 and 20000 add 0 and 9999.
  for (const SavedKey<int>& voucher : vouchers) held += std::clamp(voucher.get(), 0, kMostVouchers);
  return held;
}

bool Cost::isAffordable() const { return vouchersHeld() > 0 || saved::Currency.get() >= gold; }

Payment pay(const Cost& cost) {
  // The first kind held, in list order, pays the whole price, whatever the gold amount.
  for (const SavedKey<int>& voucher : cost.vouchers) {
    if (voucher.get() <= 0) continue;
    voucher.add(-1);
    return Payment::Voucher;
  }
  // A balance equal to the price is enough: 500 coins against a price of 500 leave 0.
  if (saved::Currency.get() < cost.gold) return Payment::Short;
  saved::Currency.add(-cost.gold);
  return Payment::Coins;
}

Cost itemCost(Look look, int item) {
  switch (look) {
    case Look::Decal: return {priceTable().carDecalsPrice, {saved::MB_FreeDecals, saved::WF_FreeDecals}};
    case Look::Rims: return {priceTable().carRimsPrice, {saved::MB_FreeRims, saved::WF_FreeRims}};
    case Look::Paint: return {priceTable().carPaintPrice, {saved::MB_FreePaint, saved::WF_FreePaint}};
    case Look::Neon: return {.gold = at(carTable().neonPrices, item)};
    case Look::Tint: break;
  }
  return {.gold = at(carTable().tintPrices, item)};
}

Cost upgradeCost(int track, int level) {
  // The level is the one the car has now, from 1 up to one below the last. Level 1 reads index 0,
  // the price of level 2.
  Cost cost{.gold = at(at(priceTable().upgrades, track), level - 1)};
  if (track == track::kEngine) cost.vouchers = {saved::MB_FreeUpgrade, saved::WF_FreeEngineUpgrades};
  if (track == track::kGear) cost.vouchers = {saved::MB_FreeUpgrade};
  return cost;
}

Cost tuningCost() { return {priceTable().carModificationPrice, {saved::WF_FreeModification}}; }

Payment applyItem(int car, Look look, int item, const Cost& cost, const SaveItem& save) {
  // The saved item is neither paid for nor saved again.
  if (item == savedItem(car, look)) return Payment::Nothing;
  Payment payment = Payment::Nothing;
  if (!ownsItem(car, look, item)) {
    payment = pay(cost);
    if (payment == Payment::Short) return payment;
    // Ownership is recorded apart from the fitted item, so a bought item can be put back later
    // without paying.
    grantItem(car, look, item);
  }
  save(car, look, item);
  return payment;
}

Payment buyUpgrade(int car, int track) {
  const Payment payment = raiseLevel(car, track);
  // Checked even when no level was raised, so a car completed earlier still meets the goal on that
  // day.
  if (saved::currentdate.get() == kFullCarGoalDay && isFullyUpgraded(car)) saved::Day7Upgrade.set(1);
  return payment;
}

void addRankPoints(int car, int track) {
  const CarSpec& spec = at(carTable().cars, car);
  // Reads the level after the upgrade, so call it once the purchase is done: a car now at the top
  // level earns its level 3 points, and one below it the level 2 points.
  CarSaveKeys(car).rank().add(
      at(upgradeLevel(car, track) == kUpgradeLevels ? spec.level3Ranks : spec.level2Ranks, track));
}

}  // namespace cc
