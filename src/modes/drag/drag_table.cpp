/*
 * Reads the drag race's numbers from drag.toml on first use and keeps them for the rest of the
 * run. The file gives the tachometer's zones as widths and a place for the green one, and these
 * become the four edges where zones meet.
 */
#include "modes/drag/drag_table.h"

#include "platform/store/table.h"

namespace cc {
namespace {

float positive(const Table& table, std::string_view key) {
  table.expect(table.number(key) > 0, key, "a number above 0");
  return table.number(key);
}

DragTable readDragTable() {
  const Table file = Table::load("drag.toml");
  const Table zones = file.table("zones");
  const float green = positive(zones, "green");
  // Green is placed by its middle. With a width of 400 and a middle 100 below the mark, it runs
  // from -300 to 100.
  const float greenFrom = -zones.number("green_below_mark") - green / 2;
  return {.length = positive(file, "length"),
          .tierExtra = positive(file, "tier_extra"),
          .playerLaunch = file.number("player_launch"),
          .opponentLaunch = file.number("opponent_launch"),
          .opponentMass = positive(file, "opponent_mass"),
          .firstWheelieCar = file.integer("first_wheelie_car"),
          .earlyFrom = greenFrom - positive(zones, "early"),
          .greenFrom = greenFrom,
          .lateFrom = greenFrom + green,
          .lateTo = greenFrom + green + positive(zones, "late")};
}

}  // namespace

const DragTable& dragTable() {
  static const DragTable table = readDragTable();
  return table;
}

}  // namespace cc
