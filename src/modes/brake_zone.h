#pragma once

#include "platform/scene/component.h"

namespace cc {

// A stretch of road, on a trigger, where the AI drivers slow to a speed.
class BrakeZone : public Component {
 public:
  float targetSpeed = 100;  // km/h
};

}  // namespace cc
