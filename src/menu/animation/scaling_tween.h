#pragma once

#include "platform/tween/tween.h"

namespace cc {

// Springs its object open along one axis each time it is shown.
class ScalingTween : public Component {
 public:
  float delay = 0.3f;
  float duration = 0.2f;
  bool doScaleX = false;
  bool doScaleY = false;

 private:
  void OnEnable() override {
    if (!doScaleX && !doScaleY) return;
    const tween::Axis axis = doScaleX ? tween::kX : tween::kY;
    object()->setLocalScale({!doScaleX, doScaleX, 1});
    opening_.kill();
    opening_ = tween::scale(object(), axis, 1, duration).delay(delay).ease(Ease::OutBack);
  }

  Tween opening_;
};

}  // namespace cc
