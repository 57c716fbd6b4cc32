#pragma once

#include "world/spawner.h"

namespace cc {

// The pick-up of that name (see core/tags.h), with its pick effect and sound. An unknown name is an error.
PickUpKind pickUpKind(std::string_view name);

// The trigger that trails the car and clears passed pick-ups away.
Ref<Object> buildPickUpSweeper();

}  // namespace cc
