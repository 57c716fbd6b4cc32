#pragma once

#include "platform/audio/audio_source.h"

namespace cc {

// Starts or stops a sound, and leaves alone one that is already as wanted.
inline void setPlaying(AudioSource& source, bool playing) {
  if (source.isPlaying() != playing) playing ? source.play() : source.stop();
}

}  // namespace cc
