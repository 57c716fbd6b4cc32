/*
 * Reads the levels file once into one flat list and finds a level by its offset in that list. The
 * count constants fix the offsets, so the reader checks the size of each section against them.
 */
#include "core/level_table.h"

#include "platform/store/table.h"

namespace cc {
namespace {

Objective readLevel(const Table& row) {
  return {.challengeName = row.text("name"),
          .challengeObjective = row.text("objective"),
          .totalDistance = row.number("kilometres", 0),
          .totalStars = row.number("stars", 0),
          .totalTime = row.number("seconds", 0),
          .totalScores = row.number("score", 0),
          .totalCloseCalls = row.number("close_calls", 0),
          .maxSpeed = row.number("speed", 0),
          .des = row.text("goal"),
          .des02 = row.has("goal_2") ? row.text("goal_2") : "",
          .fuelDecrementspeed = row.number("fuel_per_frame", 0),
          .fuelSpawnTime = row.number("fuel_can_seconds", 0),
          .crashMode = {row.integer("ambulances", 0), row.integer("taxis", 0), row.integer("fire_engines", 0)}};
}

std::vector<Objective> readLevels() {
  const Table file = Table::load("levels.toml");
  std::vector<Objective> levels;
  // This order must match the offsets in fuelLevel() and crashLevel(); swapping two sections would
  // hand out the wrong kind of level.
  for (const auto& [key, count] :
       {std::pair{"challenge", kChallengeLevels}, {"fuel", kFuelLevels}, {"crash", kCrashLevels}}) {
    const std::vector<Table> rows = file.tables(key);
    file.expect(int(rows.size()) == count, key, fmt::format("{} levels", count));
    for (const Table& row : rows) levels.push_back(readLevel(row));
  }
  return levels;
}

const Objective& nearestLevel(int firstRow, int count, int number) {
  // Clamping comes before the offset, so a number can't run into the next kind's rows. Fuel level
  // 2 is row 30 + 2 - 1 = 31, and fuel level 9 becomes 5, row 34.
  return levelTable()[firstRow + std::clamp(number, 1, count) - 1];
}

}  // namespace

const std::vector<Objective>& levelTable() {
  // Built once and never changed afterwards, so references into it stay valid.
  static const std::vector<Objective> levels = readLevels();
  return levels;
}

const Objective& challengeLevel(int number) { return nearestLevel(0, kChallengeLevels, number); }
const Objective& fuelLevel(int number) { return nearestLevel(kChallengeLevels, kFuelLevels, number); }
const Objective& crashLevel(int number) { return nearestLevel(kChallengeLevels + kFuelLevels, kCrashLevels, number); }

bool isTwoWayChallenge(int number) {
  static constexpr int kTwoWay[] = {6, 10, 15, 16, 17, 23, 24, 25, 27, 28, 30};
  return std::ranges::count(kTwoWay, number) > 0;
}

}  // namespace cc
