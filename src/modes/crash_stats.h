#pragma once

#include "platform/scene/component.h"

namespace cc {

class AudioSource;

// Counts the vehicles destroyed in a crash level.
class CrashStats : public Component {
 public:
  enum class CarType { Taxi, Ambulance, Firebrigade, NoCrash };

  static inline Ref<CrashStats> instance;

  Ref<AudioSource> crash;
  std::array<int, 3> toDestroy{};  // these two by CarType
  std::array<int, 3> destroyed{};

  bool stillToCollect(CarType type) const {
    return type != CarType::NoCrash && destroyed[int(type)] < toDestroy[int(type)];
  }

  void UpdateStats(CarType type) {
    if (stillToCollect(type)) ++destroyed[int(type)];
  }
};

}  // namespace cc
