#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"

namespace cc {

// Finds out whether the device is too small for the full game.
class VRamGet : public Component {
 public:
  static inline Static<bool> LowEndDevice{false};

 private:
  void Awake() override;
};

}  // namespace cc
