#pragma once

#include "platform/scene/component.h"

namespace cc {

// The tank of a fuel level.
class FuelStats : public Component {
 public:
  static constexpr float kFullTank = 100;
  static inline Ref<FuelStats> instance;

  float fuelValue = kFullTank;
};

}  // namespace cc
