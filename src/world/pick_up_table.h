#pragma once

#include <vector>

namespace cc {

struct PickUpTable {
  int goldRow = 0;
  std::vector<int> gold, silver, nos, fireWheels, magnets;  // by block
};

// assets/pick_ups.toml, read and checked at the first call.
const PickUpTable& pickUpTable();

}  // namespace cc
