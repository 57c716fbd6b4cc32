#pragma once

namespace cc {

// The kind of run, as it is saved.
enum class GameMode { None = 0, Endless = 1, Challenge = 2, Drag = 6, TrafficRace = 7, Track = 8 };

GameMode savedGameMode();
inline bool isGameMode(GameMode mode) { return savedGameMode() == mode; }

// The saved car's garage index; the first car when the saved number is no car's.
int selectedCarIndex();

}  // namespace cc
