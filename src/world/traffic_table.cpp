/*
 * Loads traffic.toml into a list of TrafficSpec and checks it on the way in. readVehicle() checks
 * each row by itself, and readTrafficTable() then checks the list as a whole.
 */
#include "world/traffic_table.h"

#include "platform/store/table.h"

namespace cc {
namespace {

TrafficSpec readVehicle(const Table& row) {
  const auto speeds = row.numbers("speeds");
  // The size is tested first because std::ranges::min must not be given an empty range.
  row.expect(speeds.size() == 2 && std::ranges::min(speeds) > 0, "speeds", "two speeds above 0");
  const auto copies = row.integers("copies");
  // Unlike a speed, a count may be 0, which leaves the vehicle out at that difficulty.
  row.expect(copies.size() == 3 && std::ranges::min(copies) >= 0, "copies", "three counts");
  const auto paints = row.colors("paints");
  row.expect(!paints.empty(), "paints", "at least one colour");
  return {.name = row.text("name"),
          .body = row.text("body"),
          .kind = TrafficSpec::Kind(row.choice("kind", {"taxi", "ambulance", "fire_engine", "ordinary"})),
          .paints = paints,
          .maximumSpeed = speeds[0],
          .maximumSpeed02 = speeds[1],
          .frequenceEasy = copies[0],
          .frequenceMedium = copies[1],
          .frequenceHard = copies[2]};
}

std::vector<TrafficSpec> readTrafficTable() {
  const Table file = Table::load("traffic.toml");
  std::vector<TrafficSpec> vehicles;
  for (const Table& row : file.tables("vehicle")) vehicles.push_back(readVehicle(row));
  file.expect(vehicles.size() == kTrafficEntries, "vehicle", "ten entries");
  using enum TrafficSpec::Kind;
  // The pool's crash level picks its targets by these same positions, 0, 1 and 3.
  file.expect(vehicles[0].kind == Taxi && vehicles[1].kind == Ambulance && vehicles[3].kind == FireEngine, "vehicle",
              "a taxi, an ambulance and a fire engine as entries 0, 1 and 3");
  return vehicles;
}

}  // namespace

const std::vector<TrafficSpec>& trafficTable() {
  static const std::vector<TrafficSpec> table = readTrafficTable();
  return table;
}

}  // namespace cc
