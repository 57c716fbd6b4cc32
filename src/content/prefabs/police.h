#pragma once

#include "platform/scene/ref.h"

namespace cc {

class HeliScript;
class ViolationLane;

// Both start hidden.
Ref<ViolationLane> buildViolationLane();
Ref<HeliScript> buildHelicopter();

}  // namespace cc
