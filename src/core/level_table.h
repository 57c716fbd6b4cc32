#pragma once

#include <string>
#include <vector>

namespace cc {

inline constexpr int kChallengeLevels = 30;
inline constexpr int kFuelLevels = 5;
inline constexpr int kCrashLevels = 5;

// The targets of a crash level.
struct CrashMode {
  int ambulancetoDestroy = 0;
  int taxitoDestroy = 0;
  int firbrigadeToDestroy = 0;
};

// One challenge, fuel level or crash level.
struct Objective {
  std::string challengeName;
  std::string challengeObjective;  // shown before the level
  float totalDistance = 0;         // kilometres
  float totalStars = 0;
  float totalTime = 0;  // seconds
  float totalScores = 0;
  float totalCloseCalls = 0;
  float maxSpeed = 0;
  std::string des;  // the two lines of the goal panel during the run
  std::string des02;
  float fuelDecrementspeed = 0;
  float fuelSpawnTime = 0;
  CrashMode crashMode;
};

// assets/levels.toml, read and checked at the first call: the challenges, then the fuel and the crash levels.
const std::vector<Objective>& levelTable();

// Levels count from 1. A number outside its list gives the nearest level.
const Objective& challengeLevel(int number);
const Objective& fuelLevel(int number);
const Objective& crashLevel(int number);

// Whether a challenge that follows a won one runs against oncoming traffic.
bool isTwoWayChallenge(int number);

}  // namespace cc
