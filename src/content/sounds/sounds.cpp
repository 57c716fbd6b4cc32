/*
 * Loads clips by name, using the sound's enumerator as the index into kSoundFiles.
 */
#include "content/sounds/sounds.h"

#include <algorithm>

namespace cc {
namespace {

// Stops the build if an entry is not at its enumerator's index, for instance after two were
// swapped; clip() would otherwise load the wrong file.
static_assert(std::ranges::all_of(kSoundFiles,
                                  [](const SoundFile& file) { return &file == &kSoundFiles[size_t(file.sound)]; }));

std::vector<AudioClip> clips(std::initializer_list<Sound> sounds) {
  std::vector<AudioClip> result;
  for (const Sound sound : sounds) result.push_back(clip(sound));
  return result;
}

}  // namespace

AudioClip clip(Sound sound) { return AudioClip::load(kSoundFiles[size_t(sound)].name); }

std::vector<AudioClip> menuButtonClips() {
  using enum Sound;
  return clips({RimChange, Click, Purchase, Back, Denied, Notice, Reward, CoinGet, PanelSlide, CameraJump, WheelTick,
                Stamp, Pop});
}

}  // namespace cc
