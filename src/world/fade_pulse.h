#pragma once

#include "platform/tween/tween_animation.h"

namespace cc {

// Runs an authored tween up to 1 after a second, and back to 0 two seconds later.
class NewBehaviourScript : public Component {
 public:
  static constexpr float kRiseAt = 1;
  static constexpr float kFallAt = 3;

  Ref<TweenAnimation> dt;

 private:
  void Start() override;
  void runTo(float endValue);
};

}  // namespace cc
