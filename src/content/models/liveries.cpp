/*
 * Reads the other drivers' cars from a table file into two lists, each loaded on first use and
 * then kept for the life of the program.
 */
#include "content/models/liveries.h"

#include <fmt/format.h>

#include "garage/car_table.h"
#include "platform/store/table.h"

namespace cc {
namespace {

constexpr size_t kDragOpponents = 11;
constexpr int kSmokedGlass = 1;

std::vector<Livery> readLiveries(std::string_view key, size_t needed) {
  const Table file = Table::load("liveries.toml");
  std::vector<Livery> liveries;
  for (const Table& row : file.tables(key)) {
    // The glass is the one part of the style that the file does not choose.
    const CarStyle style{row.color("paint"), row.integer("rims"), row.integer("decal"), row.integer("neon"),
                         kSmokedGlass};
    liveries.push_back({row.text("driver"), row.text("body"), style});
  }
  // A minimum, not an exact count: extra rows are kept, in file order.
  file.expect(liveries.size() >= needed, key, fmt::format("at least {} entries", needed));
  return liveries;
}

}  // namespace

const std::vector<Livery>& racerLiveries() {
  static const auto liveries = readLiveries("racers", kGarageCars);
  return liveries;
}

const std::vector<Livery>& dragLiveries() {
  static const auto liveries = readLiveries("drag_opponents", kDragOpponents);
  return liveries;
}

}  // namespace cc
