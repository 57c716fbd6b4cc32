#pragma once

#include "platform/scene/object.h"

namespace cc {

// A bunch of party balloons, 3 m tall, with its origin at the knot of their strings.
Ref<Object> buildBalloonModel();

}  // namespace cc
