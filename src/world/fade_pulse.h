#pragma once

#include "platform/tween/tween_animation.h"

namespace cc {

// Runs an authored tween up to 1 after a second, and back to 0 two seconds later.
class NewBehaviourScript : public Component {
 public:
  Ref<TweenAnimation> dt;

 private:
  static constexpr float kRiseAt = 1;
  static constexpr float kFallAt = 3;

  void Start() override {
    after(kRiseAt, [this] { runTo(1); });
    after(kFallAt, [this] { runTo(0); });
  }

  void runTo(float endValue) {
    dt->endValue = endValue;
    dt->restart();
  }
};

}  // namespace cc
