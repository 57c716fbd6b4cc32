#pragma once

#include "platform/scene/component.h"

namespace cc {

// Operations for the last key of an animation.
class AnimEvents : public Component {
 public:
  void CrashHideObject() { object()->setActive(false); }
  void SurpriseHideObject() { object()->setActive(false); }
  void HideLockGarage() { object()->parent()->setActive(false); }
};

}  // namespace cc
