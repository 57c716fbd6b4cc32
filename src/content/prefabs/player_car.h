#pragma once

#include "content/prefabs/race_car.h"

namespace cc {

// A race car with the player's run state, bonnet camera and fire wheel. Call it inside a Prefab.
Ref<Object> buildPlayerCar(int garageIndex, CarRole role);

}  // namespace cc
