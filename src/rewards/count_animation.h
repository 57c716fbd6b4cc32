#pragma once

#include "platform/scene/component.h"

namespace cc {

class AudioSource;
class Text;

// Counts its object's text up to the number that it showed, in real time and with a ticking sound.
class CountAnimation : public Component {
 public:
  CountAnimation() { registerCall("GetNumber", &CountAnimation::GetNumber); }

  float originalValue = 0;  // the final number
  float targetValue = 0;    // the number shown now
  bool actNow = false;
  bool endedAnimation = false;

  // Both take the number in the text as the final one; a text that is no number counts as 0.
  void GetNumber();
  void GetNumber02(float start);
  void Count();
  void Reset();

 private:
  void Update() override;
  void OnDisable() override;
  Ref<Text> text() const;

  Ref<AudioSource> countingAudioSource;
};

}  // namespace cc
