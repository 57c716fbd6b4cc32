/*
 * Builds event names from a stage and a saved level number, with that number as the single
 * parameter. The end of a run tests the fuel flag, then the crash flag, then falls back to the
 * saved mode.
 */
#include "core/level_analytics.h"

#include <fmt/format.h>

#include "core/game_mode.h"
#include "core/saved_keys.h"
#include "platform/analytics/analytics.h"
#include "platform/device/device.h"

namespace cc {
namespace {

void report(std::string_view stage, const SavedKey<int>& level, const char* parameter, std::string_view suffix = "") {
  // At drag level 7 the stage "Start" gives Level_Start_Level_7 with drag_index 7; a challenge
  // adds "_V" and the app version.
  analytics::send(fmt::format("Level_{}_Level_{}{}", stage, level.get(), suffix), {{parameter, level.get()}});
}

void reportChallengeOrDrag(std::string_view stage) {
  const auto mode = GameMode(saved::analysismode.get());
  if (mode == GameMode::Challenge) {
    report(stage, saved::DataChallenegeLevel, "challenge_index", "_V" + device::appVersion());
  } else if (mode == GameMode::Drag) {
    report(stage, saved::DataDragLevel, "drag_index");
  }
}

}  // namespace

void reportLevelStart() {
  if (saved::fuelScene.get() != 1) reportChallengeOrDrag("Start");
}

void reportLevelEnd() {
  if (saved::fuelScene.get() == 1) {
    report("Complete", saved::fuelNumber, "fuel_index");
  } else if (saved::crashScene.get() == 1) {
    report("Complete", saved::crashNumber, "crush_index");
  } else {
    reportChallengeOrDrag("Complete");
  }
}

}  // namespace cc
