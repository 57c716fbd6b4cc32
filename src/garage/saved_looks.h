#pragma once

#include "garage/car_looks.h"

namespace cc {

// What the player has chosen for a garage car, or else the car's first looks.
CarStyle savedStyle(int garageIndex);

// Dresses a model in that style, with the saved camber and ride height.
void dressAsSaved(const CarLooks& car, int garageIndex);

}  // namespace cc
