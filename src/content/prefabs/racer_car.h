#pragma once

#include "platform/scene/object.h"

namespace cc {

// Another driver's car, in its own livery, with the AI driver, its name plate and its racer rules. Call it inside a
// Prefab. The livery's number gives the garage car whose body and performance it has.
Ref<Object> buildRacer(int liveryIndex);

}  // namespace cc
