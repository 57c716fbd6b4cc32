#pragma once

#include "platform/scene/ref.h"

namespace cc {

class WVB_CarControllerV3;

// Gives a car its layered engine sound. The later in the garage, the higher it sings.
void addEngineNote(Ref<WVB_CarControllerV3> car, int garageIndex);

}  // namespace cc
