#include "garage/pit_lane_table.h"

#include <algorithm>

#include "platform/store/table.h"

namespace cc {
namespace {

constexpr size_t kWorlds = 4;
constexpr int kLeastDistance = 600;  // the next stop must be out of sight when the car leaves this one

PitLaneTable readPitLaneTable() {
  const Table file = Table::load("pit_lane.toml");
  const PitLaneTable table{file.integers("distances"), file.integer("neon"), file.integer("tint")};
  file.expect(table.distances.size() == kWorlds && std::ranges::min(table.distances) >= kLeastDistance, "distances",
              "four distances of 600 or more");
  file.expect(table.neonLightsPrice > 0, "neon", "a price above 0");
  file.expect(table.windowTintPrice > 0, "tint", "a price above 0");
  return table;
}

}  // namespace

const PitLaneTable& pitLaneTable() {
  static const PitLaneTable table = readPitLaneTable();
  return table;
}

}  // namespace cc
