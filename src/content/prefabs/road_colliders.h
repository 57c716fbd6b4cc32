#pragma once

#include "platform/scene/object.h"

namespace cc {

// The flat road at y = 0 and the barriers at its sides, longer than any run.
Ref<Object> buildRoadColliders();

}  // namespace cc
