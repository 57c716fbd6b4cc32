/*
 * Reads the game's sounds back as 16-bit samples and measures them. The first test looks at the
 * level and the ends of each file; the second uses strengthAt() to check that the engine layers
 * have the pitch their speeds call for.
 */
#include "content/sounds/sounds.h"

#include <gtest/gtest.h>

#include "platform/audio/wav.h"

namespace cc {
namespace {

std::vector<int16_t> samplesOf(Sound sound) { return readWavSamples(clip(sound).path()); }

// How strongly one frequency sounds.
double strengthAt(const std::vector<int16_t>& samples, double hz) {
  double sine = 0, cosine = 0;
  // A fifth of a second is enough to tell tones about 5 Hz apart. The samples must be at least
  // that long, since the loop doesn't check.
  for (size_t i = 0; i < kSampleRate / 5; ++i) {
    const double angle = 2 * M_PI * hz * double(i) / kSampleRate;
    sine += samples[i] * std::sin(angle);
    cosine += samples[i] * std::cos(angle);
  }
  // Joining the sine and cosine sums makes the result independent of where in its wave the tone
  // starts.
  return std::hypot(sine, cosine);
}

TEST(Sounds, NoneIsSilentClipsOrClicksAtItsEnds) {
  constexpr int kNearby = 300;
  for (const SoundFile& file : kSoundFiles) {
    SCOPED_TRACE(file.name);
    const std::vector<int16_t> samples = samplesOf(file.sound);
    const auto [lowest, highest] = std::minmax_element(samples.data(), samples.data() + samples.size());
    EXPECT_GT(*highest - *lowest, INT16_MAX / 8);
    // The negation is done in int, so a lowest sample of -32768 gives 32768 and doesn't overflow.
    EXPECT_LT(std::max<int>(*highest, -*lowest), INT16_MAX * 0.95);

    if (!file.loops) {
      EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 20);
      continue;
    }
    const int channels = clip(file.sound).channels();
    const auto stepInto = [&](int frame) {
      // Adding the size lets a frame be negative: with 1000 mono samples, frame -1 reads sample
      // 999.
      const auto at = [&](int index) { return samples[(samples.size() + index * channels) % samples.size()]; };
      return std::abs(at(frame) - at(frame - 1));
    };
    int steepest = 0;
    for (int frame = 1; frame < kNearby; ++frame) steepest = std::max({steepest, stepInto(frame), stepInto(-frame)});
    // Step 0 is the jump from the last frame to the first. It is judged against the steepest step
    // nearby, because a loud sound has steep steps anyway and only a steeper one would click.
    EXPECT_LE(stepInto(0), steepest * 1.1);
  }
  EXPECT_GE(clip(Sound::Music).length(), 60);
}

TEST(Sounds, EngineLayersRunAtTheirStatedSpeeds) {
  // This is about 467 Hz, so a layer with a speed of 0.5 should sound at about 233.
  constexpr double kFiringHzAtRedLine = 7000.0 / 60 * 4;
  using enum Sound;
  using namespace engineSpeed;
  const std::pair<Sound, float> layers[] = {
      {EngineIdle, kIdle},        {EngineLowOn, kLow},   {EngineLowOff, kLow},   {EngineMediumOn, kMedium},
      {EngineMediumOff, kMedium}, {EngineHighOn, kHigh}, {EngineHighOff, kHigh}, {EngineLimiter, kLimiter}};
  for (const auto& [sound, speed] : layers) {
    const std::vector<int16_t> samples = samplesOf(sound);
    const double hz = speed * kFiringHzAtRedLine;
    // A tone 6 percent higher, about a semitone, must be four times weaker, so a layer that is
    // slightly out of tune fails.
    EXPECT_GT(strengthAt(samples, hz), 4 * strengthAt(samples, hz * 1.06)) << clip(sound).name();
  }
}

}  // namespace
}  // namespace cc
