#pragma once

#include <string>

#include "content/models/vehicle/finish.h"

// Wheels are built with a radius of 1 about the x axis, their face toward +x, and scaled to each car.
namespace cc {

inline constexpr float kWheelHalfWidth = 0.4f;

// The garage's rims of assets/rims.toml, in order.
std::vector<MeshPtr> garageWheels(Fineness fineness);
// One of that file's named styles for traffic.
MeshPtr trafficWheel(const std::string& style, Fineness fineness);
// Sits behind the spokes without turning.
MeshPtr brakeCaliper();

}  // namespace cc
