#pragma once

namespace cc {

enum class LevelKind { Challenge, Fuel, Crash };

// Of the level that the saved state sets up.
LevelKind currentLevelKind();

// The level's row in the level table.
int levelRow(LevelKind kind);

}  // namespace cc
