/*
 * Loads a sound's name and format through the content cache and answers questions about them; the
 * samples themselves are left on disk.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/wav.h"
#include "platform/base/assets.h"
#include "platform/base/content_cache.h"

namespace cc {
namespace {

std::filesystem::path soundPath(std::string_view name) { return assetPath("sounds/" + std::string(name) + ".wav"); }

}  // namespace

struct AudioClip::Data {
  std::string name;
  WavFormat format;
};

AudioClip AudioClip::load(std::string_view name) {
  AudioClip clip;
  clip.data_ = cached(name, [name] { return Data{std::string(name), readWavFormat(soundPath(name))}; });
  return clip;
}

const AudioClip::Data& AudioClip::data() const {
  // Stands for the data of an empty clip, so the getters below need no null check.
  static const Data kEmpty;
  return data_ ? *data_ : kEmpty;
}

const std::string& AudioClip::name() const { return data().name; }

// 88,200 frames last 2 seconds, whatever the number of channels.
float AudioClip::length() const { return float(data().format.frames) / kSampleRate; }

int AudioClip::channels() const { return data().format.channels; }

std::string AudioClip::path() const { return soundPath(name()).string(); }

}  // namespace cc
