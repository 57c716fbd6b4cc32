#pragma once

#include "platform/audio/audio_source.h"

namespace cc {

// The scene's one source for that clip, made on the main camera at first need. It is heard while the game is paused.
Ref<AudioSource> sharedSound(const AudioClip& clip, bool loop);

}  // namespace cc
