#pragma once

#include "platform/scene/component.h"

namespace cc {

class AudioSource;

// Slides its object in from beyond the window, in real time, then runs the CountAnimation below it.
class SlideAnimation : public Component {
 public:
  enum class SlideFrom { Left, Right, Top, Buttom };

  SlideFrom slideFrom = SlideFrom::Left;
  bool actWhenEnabled = false;
  bool playSound = true;
  Ref<SlideAnimation> playWhenThisEnds;
  bool actNow = false;
  bool endedAnimation = false;

  // Arms the slide.
  void Animate();

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void placeOffScreen();
  void countThenEnd();

  vec3 originalPosition{0};  // local, so that it holds when the window or a parent changes
  Ref<AudioSource> slidingAudioSource;
};

}  // namespace cc
