#pragma once

#include "platform/scene/component.h"

namespace cc {

// The police helicopter that chases a car which drove into a closed lane.
class HeliScript : public Component {
 public:
  static inline Ref<HeliScript> instance;

  bool CanSpawnLane = true;
  bool ShowHeliInScene = false;  // a chase has been asked for
};

}  // namespace cc
