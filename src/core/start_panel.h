#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"

namespace cc {

// The boosts on offer before a track race.
class QJ_StartPanel : public Component {
 public:
  static inline Static<bool> DoubleCoin{false};  // each gold coin of this run counts twice
};

}  // namespace cc
