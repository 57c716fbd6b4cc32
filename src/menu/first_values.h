#pragma once

#include <string>

namespace cc {

// Gives each missing entry of the saved state its first value.
void SettingStartUpPlayerPrefsForGame();

// Writes what a new player starts with. A blank name becomes "Local User".
void SetPlayerPrefsForGame(const std::string& playerName);

}  // namespace cc
