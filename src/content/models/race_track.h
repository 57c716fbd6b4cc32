#pragma once

#include <array>

#include "platform/scene/object.h"

// Where things are along the straight of WorldKind::RaceTrack, in metres of z.
namespace cc::raceTrack {

inline constexpr float kStartLine = 130;  // the grid lies in the 30 m before it
inline constexpr float kRampStart = 2600;
inline constexpr float kRampLength = 20;  // a flat slope as wide as the road, up to its lip
inline constexpr float kRampHeight = 2.2f;
inline constexpr float kFinishLine = 2650;
// Boards count down to each of these, and the road is painted for kBrakeZoneLength from there.
inline constexpr std::array kBrakeZones{1000.f, 1800.f};
inline constexpr float kBrakeZoneLength = 60;

// The grid, gantries, boards and ramp; buildWorld() adds them.
void addMarkers(Ref<Object> parent);

}  // namespace cc::raceTrack
