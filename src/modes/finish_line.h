#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"

namespace cc {

// The end of the drag strip.
class FinishLine : public Component {
 public:
  static inline Static<bool> end{false};  // the player has crossed it
  static inline Static<bool> win{false};
};

}  // namespace cc
