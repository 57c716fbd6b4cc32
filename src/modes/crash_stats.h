#pragma once

#include "platform/scene/component.h"

namespace cc {

// Counts the vehicles destroyed in a crash level.
class CrashStats : public Component {
 public:
  enum class CarType { Taxi, Ambulance, Firebrigade, NoCrash };

  static inline Ref<CrashStats> instance;
};

}  // namespace cc
