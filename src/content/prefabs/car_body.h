#pragma once

#include "content/prefabs/race_car.h"

namespace cc {

// Adds to a driven car a model that leans and trembles, with working lamps and exhausts. Without a livery it is that
// garage car's body, still to be dressed.
Ref<BodyEffects> buildCarBody(Ref<WVB_CarControllerV3> car, int garageIndex, const std::optional<Livery>& livery = {});

}  // namespace cc
