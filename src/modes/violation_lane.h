#pragma once

#include "platform/analytics/analytics.h"
#include "platform/scene/component.h"

namespace cc {

// A lane that the police have closed.
class ViolationLane : public Component {
 public:
  void CarCollided() { analytics::send("HitVoilationLane_v1292"); }
};

}  // namespace cc
