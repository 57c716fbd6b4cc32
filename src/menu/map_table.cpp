/*
 * Loads the names, prices and camera values of the map, checks them, and gives every caller the
 * same table.
 */
#include "menu/map_table.h"

#include <algorithm>

#include "platform/store/table.h"

namespace cc {
namespace {

constexpr size_t kEnvironments = 6;

}  // namespace

const MapTable& mapTable() {
  // A local static is initialized once, so the file is read and checked on the first call only.
  static const MapTable table = [] {
    const Table file = Table::load("map.toml");
    const Table environments = file.table("environments"), camera = file.table("camera");
    // The values fill the struct by position, so their order must follow its fields.
    MapTable map{environments.texts("names"),  environments.integers("gold"), environments.integers("silver"),
                 camera.number("sensitivity"), camera.number("speed"),        camera.number("zoom_speed")};
    // The three lists are indexed by the same environment number, so each must have 6 entries.
    for (const auto& [key, size] : {std::pair{"names", map.envNames.size()}, std::pair{"gold", map.envGoldPrice.size()},
                                    std::pair{"silver", map.envSilverPrice.size()}}) {
      environments.expect(size == kEnvironments, key, fmt::format("{} entries", kEnvironments));
    }
    for (const auto& [key, prices] : {std::pair{"gold", &map.envGoldPrice}, std::pair{"silver", &map.envSilverPrice}}) {
      // A negative price would add coins on a purchase, as the map panel subtracts it.
      environments.expect(std::ranges::all_of(*prices, [](int price) { return price >= 0; }), key, "0 or more");
    }
    for (const auto& [key, value] : {std::pair{"sensitivity", map.sensitivity}, std::pair{"speed", map.speed},
                                     std::pair{"zoom_speed", map.zoomSpeed}}) {
      camera.expect(value > 0, key, "above 0");
    }
    return map;
  }();
  return table;
}

}  // namespace cc
