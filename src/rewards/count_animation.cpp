/*
 * Runs a text from a starting number up to the one it showed. `GetNumber` or `GetNumber02` takes
 * the final number out of the text, `Count` starts the sound and sets the flag, and `Update` then
 * moves the number until it arrives.
 */
#include "rewards/count_animation.h"

#include <charconv>

#include "core/vantor_properties.h"
#include "menu/animation/shared_sound.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

// A count of 15000 takes two seconds.
constexpr float kCountsPerSecond = 7500;
constexpr float kCloseEnough = 0.05f;

// "+1,500" gives 1500. When parsing fails the number keeps its 0, and infinity or NaN is turned
// into 0.
float numberIn(std::string text) {
  std::erase_if(text, [](char letter) { return letter == ',' || letter == ' ' || letter == '+'; });
  float number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
  return std::isfinite(number) ? number : 0;
}

}  // namespace

Ref<Text> CountAnimation::text() const { return get<Text>(); }

void CountAnimation::GetNumber() { originalValue = numberIn(std::exchange(text()->text, "0")); }

void CountAnimation::GetNumber02(float start) {
  originalValue = numberIn(std::exchange(text()->text, fmt::format("{}", start)));
  targetValue = start;
}

void CountAnimation::Count() {
  countingAudioSource = sharedSound(QJ_VantorProperties::Instance().countingPointsAudioClip, true);
  actNow = true;
}

// Leaves `actNow` as it is, so a component that has counted before goes on without another
// `Count`.
void CountAnimation::Reset() {
  setEnabled(true);
  endedAnimation = false;
}

void CountAnimation::Update() {
  if (!actNow || endedAnimation) return;
  if (countingAudioSource && !countingAudioSource->isPlaying()) countingAudioSource->play();
  // Unscaled time keeps the count going while the game's time is stopped.
  targetValue = moveTowards(targetValue, originalValue, kCountsPerSecond * Time::unscaledDeltaTime());
  text()->text = fmt::format("{:.0f}", targetValue);
  // A start above the final number makes the difference negative, so the count ends in its first
  // frame.
  if (originalValue - targetValue > kCloseEnough) return;
  text()->text = fmt::format("{}", originalValue);
  endedAnimation = true;
  setEnabled(false);
}

// The sound loops on another object, so it would go on for ever after a screen that closes in mid count.
void CountAnimation::OnDisable() {
  if (countingAudioSource) countingAudioSource->stop();
}

}  // namespace cc
