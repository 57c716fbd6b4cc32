#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"

namespace cc {

class DragRace : public Component {
 public:
  enum Stage { kRollingIn, kBurnout, kRacing };

  static inline Static<int> RaceStarted{kRollingIn};
  static inline Static<bool> r2{false};  // the countdown has begun
};

}  // namespace cc
