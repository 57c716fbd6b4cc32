#pragma once

#include <string>

#include "garage/car_looks.h"

namespace cc {

// Another driver's car: dress(buildCarModel(parent, livery.body, CarDetail::Race), livery.style).
struct Livery {
  std::string driver;
  std::string body;
  CarStyle style;
};

// Both come from assets/liveries.toml, slowest first: a racer for each garage car, which drives
// with that car's handling, and at least eleven drag opponents.
const std::vector<Livery>& racerLiveries();
const std::vector<Livery>& dragLiveries();

}  // namespace cc
