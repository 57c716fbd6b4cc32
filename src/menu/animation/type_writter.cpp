/*
 * Empties the label on waking and keeps its text, which a routine then writes back in growing
 * pieces.
 */
#include "menu/animation/type_writter.h"

#include "platform/audio/audio_source.h"
#include "platform/base/utf8.h"
#include "platform/ui/text.h"

namespace cc {

void TypeWritter::Awake() { story = utf8::decode(std::exchange(get<Text>()->text, "")); }

Routine TypeWritter::type() {
  constexpr float kSecondsPerLetter = 0.05f;
  // typed_ outlives the routine, so typing resumes where a disable stopped it.
  while (typed_ < story.size()) {
    get<Text>()->text = utf8::encode(story.substr(0, ++typed_));
    if (const Ref<AudioSource> keys = get<AudioSource>()) keys->play();
    co_await Seconds(kSecondsPerLetter);
  }
}

}  // namespace cc
