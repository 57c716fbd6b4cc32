/*
 * Reads the welcome amounts of gold and silver once, checks that neither is negative, and returns
 * the same table from then on.
 */
#include "menu/menu_table.h"

#include "platform/store/table.h"

namespace cc {

const MenuTable& menuTable() {
  static const MenuTable table = [] {
    const Table welcome = Table::load("menu.toml").table("welcome");
    for (const char* wallet : {"gold", "silver"}) welcome.expect(welcome.integer(wallet) >= 0, wallet, "0 or more");
    return MenuTable{welcome.integer("gold"), welcome.integer("silver")};
  }();
  return table;
}

}  // namespace cc
