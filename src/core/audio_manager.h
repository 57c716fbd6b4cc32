#pragma once

#include "core/singleton.h"

namespace cc {

class AudioSource;

// The music, which plays on through every scene.
class AudioManager : public Singleton<AudioManager> {
 public:
  // The volumes of a first launch, until the player sets their own.
  static constexpr float kFirstVolume = 1;
  static constexpr float kFirstMusicVolume = 0.6f;

  Ref<AudioSource> audioSource;

 private:
  void Start() override;
};

}  // namespace cc
