#include "core/audio_manager.h"

#include "core/saved_keys.h"
#include "platform/audio/audio_source.h"

namespace cc {
namespace {

constexpr float kFirstMusicVolume = 0.6f;

}  // namespace

void AudioManager::Start() {
  audioSource = get<AudioSource>();
  if (!saved::VOLUME.exists()) {
    saved::VOLUME.set(1);
    saved::MusicVolume.set(kFirstMusicVolume);
  }
  audioSource->volume = saved::MusicVolume.get();
}

}  // namespace cc
