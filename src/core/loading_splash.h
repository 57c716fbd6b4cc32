#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"

namespace cc {

// Runs the first scene: the first saved values, the device tier, and then the menu.
class LoadingSplash : public Component {
 public:
  static inline Static<int> sessionCount{0};  // launches, this one included by the time the menu starts
  static inline Static<bool> once{true};      // until the menu has started

 private:
  void Awake() override;
  void Start() override;
  Routine loadMenu();

  bool loading = false;
};

// Goes on to the menu half a second after its scene starts.
class FirstStartScene : public Component {
  void Start() override;
};

}  // namespace cc
