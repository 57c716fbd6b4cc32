#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace cc {

// Plays at its object. Playback is timed by the engine's clock, so isPlaying() is the same with no sound device.
class AudioSource : public Component {
 public:
  enum class Rolloff { Logarithmic, Linear };

  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  bool spatial = false;  // false: heard alike from everywhere
  float minDistance = 1;
  float maxDistance = 500;
  Rolloff rolloff = Rolloff::Logarithmic;
  float dopplerLevel = 0;
  float highPassHz = 0;  // 0: no filter
  bool ignoreListenerPause = false;
  bool ignoreListenerVolume = false;

  void play();
  void stop();
  bool isPlaying() const;
  // Plays over whatever else this source is playing.
  void playOneShot(const AudioClip& shot, float volumeScale = 1);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

struct SoundOptions {
  std::string name;
  AudioClip clip;
  float minDistance = 0;  // both 0: not spatial
  float maxDistance = 0;
  float volume = 1;
  bool loop = false;
  bool playNow = false;
  bool destroyWhenDone = false;
};

// A new object with a source, below `parent` when there is one.
Ref<AudioSource> newAudioSource(Ref<Object> parent, const SoundOptions& options);

}  // namespace cc
