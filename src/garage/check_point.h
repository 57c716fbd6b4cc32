#pragma once

#include "platform/scene/event.h"
#include "platform/scene/statics.h"

namespace cc {

// The pit lane of an endless run.
class CheckPoint : public Component {
 public:
  static inline Static<bool> insideCheckPoint{false};
  static inline Static<bool> pitLaneClosed{false};  // the lane closure before the pit lane is in force
  static inline Static<int> tryCurrentCar{0};       // garage index of the body that the car wears
  static inline Event<> checkpointstart;
  static inline Event<> checkpointend;
};

}  // namespace cc
