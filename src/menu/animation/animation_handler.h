#pragma once

#include "core/singleton.h"

namespace cc {

// Silent panel transitions, for any scene.
class AnimationHandler : public Singleton<AnimationHandler> {
 public:
  static constexpr float kOpeningDelay = 0.15f;  // before a panel slides in: lets the old one get out of the way

  float panelMovementTime = 0.5f;

  // Slides the panel's first child; a panel that is not opening is switched off afterwards.
  void GenericAnimPlayFunc(Ref<Object> obj, float startPoint, float endPoint, bool opening);
};

}  // namespace cc
