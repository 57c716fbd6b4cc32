#pragma once

#include "core/singleton.h"

namespace cc {

class AudioSource;

// The music, which plays on through every scene.
class AudioManager : public Singleton<AudioManager> {
 public:
  Ref<AudioSource> audioSource;

 private:
  void Start() override;
};

}  // namespace cc
