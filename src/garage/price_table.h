#pragma once

#include "garage/car_table.h"

namespace cc {

// Gold coins.
struct PriceTable {
  int carPaintPrice = 0;
  int carDecalsPrice = 0;
  int carRimsPrice = 0;
  int carModificationPrice = 0;                             // saving the suspension and the camber
  std::array<std::vector<int>, kUpgradeTracks> upgrades{};  // by track: to level 2, and to level 3
};

// assets/prices.toml, read and checked at the first call.
const PriceTable& priceTable();

}  // namespace cc
