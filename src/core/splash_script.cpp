/*
 * Plays the logo video from the first copy of the component to wake; that copy outlives scene
 * loads, and a later one destroys itself.
 */
#include "core/splash_script.h"

#include "platform/render/screen.h"

namespace cc {

void SplashScript::Awake() {
  if (instance) return destroy(Ref<Component>(this));
  instance = this;
  keepAcrossLoads(object());
}

void SplashScript::Start() {
  // A copy that lost the claim in Awake must not play the video again.
  if (instance.get() != this) return;
  const bool portrait = gameOrientation == Orientation::Portrait;
  video::playFullScreen(portrait ? "Splash_Portrait.mp4" : "Splash_Landscape.mp4", videoControlMode, videoScalingMode);
}

void NeverSleep::Awake() {
  screen::neverSleep();
  keepAcrossLoads(object());
}

}  // namespace cc
