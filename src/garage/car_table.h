#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace cc {

inline constexpr int kGarageCars = 10;
inline constexpr int kUpgradeLevels = 3;
inline constexpr int kUpgradeTracks = 4;  // engine, gear, tyres, brakes
inline constexpr int kPaints = 12;
inline constexpr int kRims = 17;       // numbered from 1
inline constexpr int kDecalSlots = 7;  // slot 0 is the plain body
inline constexpr int kNeonColors = 7;  // 0 is no neon
inline constexpr int kWindowTints = 6;

// One garage car as the designer wrote it down.
struct CarSpec {
  using Levels = std::array<float, kUpgradeLevels>;  // level 1 first
  using TrackPoints = std::array<int, kUpgradeTracks>;

  std::string name;  // part of the car's saved keys, so it never changes
  std::string company;
  std::string year;
  std::string category;  // "Sports coupe"
  std::string grade;     // the badge, "D" up to "S"
  std::string body;

  Levels topSpeed;  // km/h
  Levels engineTorque;
  Levels steerAngle;  // degrees, at high speed
  Levels brakeTorque;

  int defaultPaint = 0;
  int defaultRims = 1;
  int defaultDecal = 0;
  int defaultNeon = 0;
  int defaultTint = 0;

  int defaultRank = 0;
  TrackPoints level2Ranks{};
  TrackPoints level3Ranks{};
};

struct CarTable {
  std::vector<CarSpec> cars;  // in garage order
  std::vector<Color> paints;
  std::vector<Color> neonColors;
  std::vector<Color> windowTints;
  std::vector<int> neonPrices;
  std::vector<int> tintPrices;
};

// assets/cars.toml, read and checked at the first call.
const CarTable& carTable();

}  // namespace cc
