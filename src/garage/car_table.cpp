/*
 * Turns cars.toml into one CarTable and checks the numbers on the way, so code elsewhere can index
 * its lists by the counts in the header. carTable() starts the reading at its first call: the
 * shared colour and price lists come first, then one CarSpec for each car row. The small readers
 * below sit between the file and the structs, and hold list lengths, rising levels and look
 * indexes to their rules. The finished table is const and shared by reference.
 */
#include "garage/car_table.h"

#include <fmt/format.h>

#include "platform/store/table.h"

namespace cc {
namespace {

// The reader comes in as a pointer to a Table member, so one length check serves numbers,
// integers, colours and nested tables alike.
template <class List>
List counted(const Table& table, std::string_view key, List (Table::*read)(std::string_view) const, int count) {
  List list = (table.*read)(key);
  table.expect(int(list.size()) == count, key, fmt::format("{} entries", count));
  return list;
}

// The rise is strict and starts above zero: 180, 200, 220 passes, while 180, 180, 220 does not.
CarSpec::Levels readLevels(const Table& row, std::string_view key) {
  const auto levels = counted(row, key, &Table::numbers, kUpgradeLevels);
  row.expect(0 < levels[0] && levels[0] < levels[1] && levels[1] < levels[2], key, "values that rise with the level");
  return {levels[0], levels[1], levels[2]};
}

CarSpec::TrackPoints readPoints(const Table& row, std::string_view key) {
  const auto points = counted(row, key, &Table::integers, kUpgradeTracks);
  return {points[0], points[1], points[2], points[3]};
}

// The range runs from first to first + count - 1. Rims, with first 1 and count 17, accept 1 to 17;
// paints, with first 0 and count 12, accept 0 to 11.
int readLook(const Table& row, std::string_view key, int first, int count) {
  const int index = row.integer(key, first);
  row.expect(index >= first && index < first + count, key, fmt::format("{} to {}", first, first + count - 1));
  return index;
}

CarSpec readCar(const Table& row) {
  // Designated initialisers must follow the order in which CarSpec declares its fields, so a field
  // moved there has to move here too.
  return {.name = row.text("name"),
          .company = row.text("company"),
          .year = row.text("year"),
          .category = row.text("category"),
          .grade = row.text("grade"),
          .body = row.text("body"),
          .topSpeed = readLevels(row, "top_speed"),
          .engineTorque = readLevels(row, "engine_torque"),
          .steerAngle = readLevels(row, "steer_angle"),
          .brakeTorque = readLevels(row, "brake_torque"),
          .defaultPaint = readLook(row, "paint", 0, kPaints),
          .defaultRims = readLook(row, "rims", 1, kRims),
          .defaultDecal = readLook(row, "decal", 0, kDecalSlots),
          .defaultNeon = readLook(row, "neon", 0, kNeonColors),
          .defaultTint = readLook(row, "tint", 0, kWindowTints),
          .defaultRank = row.integer("rank"),
          .level2Ranks = readPoints(row, "level2_ranks"),
          .level3Ranks = readPoints(row, "level3_ranks")};
}

CarTable readCarTable() {
  const Table file = Table::load("cars.toml");
  CarTable table{.paints = counted(file, "paints", &Table::colors, kPaints),
                 .neonColors = counted(file, "neon_colors", &Table::colors, kNeonColors),
                 .windowTints = counted(file, "window_tints", &Table::colors, kWindowTints),
                 .neonPrices = counted(file, "neon_prices", &Table::integers, kNeonColors),
                 .tintPrices = counted(file, "tint_prices", &Table::integers, kWindowTints)};
  for (const Table& row : counted(file, "car", &Table::tables, kGarageCars)) {
    CarSpec car = readCar(row);
    // The check comes before the push, or the car would be compared with itself. The name is part
    // of the saved keys, so two cars of one name would share their entries.
    row.expect(std::ranges::count(table.cars, car.name, &CarSpec::name) == 0, "name", "a name of its own");
    table.cars.push_back(std::move(car));
  }
  return table;
}

}  // namespace

const CarTable& carTable() {
  // A static local is built once, at the first call, and lives until the process ends. Views into
  // it, such as the name that CarSaveKeys holds, therefore stay valid.
  static const CarTable table = readCarTable();
  return table;
}

}  // namespace cc
