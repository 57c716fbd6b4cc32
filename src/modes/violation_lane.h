#pragma once

#include "platform/scene/component.h"

namespace cc {

// A lane that the police have closed.
class ViolationLane : public Component {
 public:
  Ref<Object> PoliceCar;  // these two carry the tweens "a" and "b" that knock them over
  Ref<Object> Barrier;
  vec3 PoliceTransform{0};  // their local positions at rest
  vec3 BarrierTransform{0};

  void CarCollided();
  void CarReset();
};

}  // namespace cc
