#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"

namespace cc {

inline constexpr int kTrafficEntries = 10;

struct TrafficSpec {
  enum class Kind { Taxi, Ambulance, FireEngine, Ordinary };  // numbered like CrashStats::CarType

  std::string name;
  std::string body;
  Kind kind = Kind::Ordinary;
  std::vector<Color> paints;
  float maximumSpeed = 0;    // metres a second, on lanes 0 and 2
  float maximumSpeed02 = 0;  // on lanes 1 and 3
  int frequenceEasy = 1;
  int frequenceMedium = 1;
  int frequenceHard = 1;
};

// assets/traffic.toml, read and checked at the first call.
const std::vector<TrafficSpec>& trafficTable();

}  // namespace cc
