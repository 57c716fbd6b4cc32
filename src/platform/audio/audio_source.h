#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace cc {

// Plays at its object. Playback is timed by the engine's clock, so isPlaying() is the same with no sound device.
class AudioSource : public Component {
 public:
  // Logarithmic halves with each doubling of the distance from minDistance to maxDistance, and dies away further
  // out. Linear is silent at maxDistance.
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
  void stop();  // one-shots too
  bool isPlaying() const { return !playbacks_.empty(); }
  // Plays over whatever else this source is playing.
  void playOneShot(const AudioClip& shot, float volumeScale = 1);

 private:
  friend class Mixer;

  struct Playback {
    uint64_t id = 0;
    AudioClip clip;
    bool oneShot = false;
    float volumeScale = 1;
    double cursor = 0;  // seconds into the clip
  };

  void OnEnable() override;
  void OnDisable() override;
  void begin(const AudioClip& sound, bool oneShot, float volumeScale);
  void advance(float seconds);
  float gainAt(float distance) const;
  // Call it once a frame: it works out how fast the source closes in from how its distance changes.
  float dopplerShift(float distance, float seconds);

  std::vector<Playback> playbacks_;
  float lastDistance_ = 0;
  float closingSpeed_ = 0;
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
