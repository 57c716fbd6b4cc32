#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"

namespace cc {

// Opens a level's timers when the countdown ends.
class StartTimer : public Component {
 public:
  static inline Static<bool> st{false};

  void enab() { st = true; }

 private:
  void Start() override { st = false; }
};

}  // namespace cc
