#pragma once

#include "garage/car_choices.h"
#include "platform/store/store.h"

// The purchase rule of both garages. `car` is a garage index.
namespace cc {

struct Cost {
  int gold = 0;
  std::vector<SavedKey<int>> vouchers;  // that pay for it in place of the gold, in the order in which they are taken

  int vouchersHeld() const;
  bool isAffordable() const;
};

enum class Payment {
  Nothing,  // was owed
  Voucher,
  Coins,
  Short,  // nothing was taken and nothing changed
};

// A voucher is always spent before coins.
Payment pay(const Cost& cost);

Cost itemCost(Look look, int item);
// From `level` (1 or 2) to the next.
Cost upgradeCost(int track, int level);
Cost tuningCost();

// Makes the item the car's saved one, buying it first when the car does not own it.
using SaveItem = std::function<void(int car, Look look, int item)>;
Payment applyItem(int car, Look look, int item, const Cost& cost, const SaveItem& save = saveItem);
// One level more, with the daily goals' counters. At the top level nothing is owed.
Payment buyUpgrade(int car, int track);
// For the level that the track has just reached.
void addRankPoints(int car, int track);

}  // namespace cc
