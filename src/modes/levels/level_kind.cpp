/*
 * Turns the saved flags and level numbers into a kind of level and its row in one shared table,
 * laid out as challenges, then fuel levels, then crash levels.
 */
#include "modes/levels/level_kind.h"

#include "core/level_table.h"
#include "core/saved_keys.h"

namespace cc {

LevelKind currentLevelKind() {
  // The fuel flag wins if both are set.
  if (saved::fuelScene.get() == 1) return LevelKind::Fuel;
  return saved::crashScene.get() == 1 ? LevelKind::Crash : LevelKind::Challenge;
}

int levelRow(LevelKind kind) {
  // Numbers count from 1, so fuel level 1 gives row kChallengeLevels.
  const auto row = [](int number, int firstRow, int levels) { return firstRow + std::clamp(number, 1, levels) - 1; };
  switch (kind) {
    case LevelKind::Fuel: return row(saved::fuelNumber.get(), kChallengeLevels, kFuelLevels);
    case LevelKind::Crash: return row(saved::crashNumber.get(), kChallengeLevels + kFuelLevels, kCrashLevels);
    case LevelKind::Challenge: break;
  }
  return row(saved::ChallengeNumber.get(), 0, kChallengeLevels);
}

}  // namespace cc
