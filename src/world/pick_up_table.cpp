/*
 * Reads the pick-up counts from a file once and keeps them for the rest of the run.
 */
#include "world/pick_up_table.h"

#include "platform/store/table.h"

namespace cc {
namespace {

constexpr size_t kBlocks = 6;

PickUpTable readTable() {
  const Table file = Table::load("pick_ups.toml");
  const Table blocks = file.table("blocks");
  const auto counts = [&](std::string_view key) {
    const auto list = blocks.integers(key);
    // The size is tested first, because the minimum of an empty list is undefined.
    blocks.expect(list.size() == kBlocks && std::ranges::min(list) >= 0, key, "six counts, none below 0");
    return list;
  };
  // The values must stand in the order of PickUpTable's members.
  return {file.integer("gold_row"), counts("gold"),   counts("silver"), counts("nos"),
          counts("fire_wheels"),    counts("magnets")};
}

}  // namespace

const PickUpTable& pickUpTable() {
  static const PickUpTable table = readTable();
  return table;
}

}  // namespace cc
