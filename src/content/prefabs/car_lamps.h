#pragma once

#include "garage/car_looks.h"

namespace cc {

class WVB_CarControllerV3;

// Wires a model's lamps to its car, with their glows and the headlights' beams on the road.
void addCarLamps(Ref<WVB_CarControllerV3> car, const CarLooks& looks);

}  // namespace cc
