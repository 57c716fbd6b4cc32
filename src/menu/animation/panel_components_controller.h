/*
 * Describes a panel's pieces and the entrance animation of each, which the controller starts when
 * the panel is enabled.
 */
#pragma once

#include "platform/tween/tween.h"

namespace cc {

// The values index the controller's table of functions; a new type needs an entry there at the
// same place.
enum class AnimType { ScaleX, ScaleY, Fading };

struct AnimComponent {
  Ref<Object> animObj;
  AnimType animType = AnimType::ScaleX;
  float animTime = 0.2f;
  // Counted from the showing of the panel, not from the piece before, so a staggered entrance
  // needs rising delays.
  float animDelay = 0;
  // A scale or an alpha, depending on animType.
  float initialValue = 0;
  float finalValue = 1;
};

class AnimatingComponents : public Component {
 protected:
  static void ScaleXAnimFun(Ref<Object> obj, float finalScale, float initialScale, float timeTaken);
  static void ScaleYAnimFun(Ref<Object> obj, float finalScale, float initialScale, float timeTaken);
  static void FadeInOutAnimFunc(Ref<Object> obj, float finalAlpha, float initialAlpha, float timeTaken);
};

// Pops a panel's pieces in one after another each time it is shown.
class PanelComonentsController : public AnimatingComponents {
 public:
  std::vector<AnimComponent> components;
  // Called once for each piece, when its delay is over.
  std::function<void()> playPopSound;  // optional

 private:
  void OnEnable() override;
  Routine popIn(AnimComponent piece);
};

}  // namespace cc
