#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"

namespace cc {

// A level with an objective: a challenge, a fuel level or a crash level.
class Mode_Challenges : public Component {
 public:
  static constexpr const char* kCrashedReason = "CRASHED...";

  static inline Static<int> starsCollected{0};
  static inline Static<bool> brakes{false};  // the player has braked
  static inline Static<bool> complete{false};
  static inline Static<std::string> Reason;  // why the level was failed
};

}  // namespace cc
