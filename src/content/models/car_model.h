#pragma once

#include <string>

#include "garage/car_looks.h"
#include "platform/scene/scenes.h"

namespace cc {

enum class CarDetail {
  Garage,  // for close-ups; also shows in a glossy floor
  Race,    // the player, the racers and cut scenes; drops to few triangles in the distance
};

// Builds a child "Model" of `parent` (a root, if that is empty) in a body of assets/bodies/, such as CarSpec::body.
// It starts white and plain, with its lamps off: dress() it.
CarLooks buildCarModel(Ref<Object> parent, const std::string& body, CarDetail detail);

// Makes ahead of time what buildCarModel needs for one body, or for all the garage's.
LoadJobs carModelJobs(const std::string& body, CarDetail detail);
LoadJobs carModelJobs(CarDetail detail);

}  // namespace cc
