#pragma once

#include <vector>

#include "content/sounds/catalogue.h"
#include "platform/audio/audio_clip.h"

namespace cc {

// Every sound is levelled to sit well in the mix at volume 1.
AudioClip clip(Sound sound);

// The menu's button sounds by index: 0 rim choice, 1 click, 2 purchase, 3 back, 4 denied, 5 notice, 6 reward,
// 7 coin, 8 panel slide, 9 camera jump, 10 wheel tick, 11 unlock step, 12 stamp, 13 pop, 14 unlock blast.
std::vector<AudioClip> menuButtonClips();

}  // namespace cc
