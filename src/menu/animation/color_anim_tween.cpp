/*
 * Waits animTime, starts a three-second tint towards the other colour and repeats, heading for
 * toColor first after each enabling.
 */
#include "menu/animation/color_anim_tween.h"

#include "platform/ui/image.h"

namespace cc {

void ColorAnimTween::OnEnable() {
  isSecondaryColor = true;
  swinging_ = startRoutine(swing());
}

void ColorAnimTween::OnDisable() {
  stopRoutine(swinging_);
  change_.kill();
}

Routine ColorAnimTween::swing() {
  constexpr float kChangeSeconds = 3;
  while (true) {
    co_await Seconds(animTime);
    // With animTime below three seconds the previous tint would still be running against the new
    // one.
    change_.kill();
    change_ = tween::tint(get<Image>(), isSecondaryColor ? toColor : fromColor, kChangeSeconds);
    isSecondaryColor = !isSecondaryColor;
  }
}

}  // namespace cc
