#pragma once

namespace cc {

struct MenuTable {
  int freeGoldAmount = 0;
  int freeSilverAmount = 0;
};

// assets/menu.toml, read and checked at the first call.
const MenuTable& menuTable();

}  // namespace cc
