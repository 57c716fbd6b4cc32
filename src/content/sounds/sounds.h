#pragma once

#include <vector>

#include "content/sounds/catalogue.h"
#include "platform/audio/audio_clip.h"

namespace cc {

// Every sound is levelled to sit well in the mix at volume 1.
AudioClip clip(Sound sound);

// The menu's button sounds, in the order of MenuSound (menu/panel.h).
std::vector<AudioClip> menuButtonClips();

}  // namespace cc
