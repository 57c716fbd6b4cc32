/*
 * Gives the music source its saved volume, after storing both defaults if VOLUME has never been
 * saved.
 */
#include "core/audio_manager.h"

#include "core/saved_keys.h"
#include "platform/audio/audio_source.h"

namespace cc {

void AudioManager::Start() {
  audioSource = get<AudioSource>();
  if (!saved::VOLUME.exists()) {
    saved::VOLUME.set(kFirstVolume);
    saved::MusicVolume.set(kFirstMusicVolume);
  }
  audioSource->volume = saved::MusicVolume.get();
}

}  // namespace cc
