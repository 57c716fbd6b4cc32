/*
 * Checks the sound output by recording what the mixer produces and measuring it, and by asking
 * sources whether they still play. The fixture puts a listener into the scene, horn starts a
 * looping source, and hear records a stretch and reduces it to loudness, peak and pitch. Levels
 * are largely compared with an earlier recording from the same test, so the checks rest on ratios.
 * The last test reads and writes sound files without an engine.
 */
#include <unistd.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "support/engine_test.h"

namespace cc {
namespace {

struct Heard {
  float left = 0, right = 0;  // root mean square
  float peak = 0;
  // Counts where the left channel rises through zero, which goes up and down with the pitch.
  int crossings = 0;
};

class AudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ears = newObject("ears")->add<AudioListener>()->object();
  }

  static Ref<AudioSource> horn() {
    return newAudioSource({}, {.name = "horn", .clip = AudioClip::load("horn"), .loop = true, .playNow = true});
  }

  Heard hear(float seconds = 0.5f) {
    engine().system<Mixer>().startRecording();
    runFor(seconds);
    const std::vector<float> samples = engine().system<Mixer>().stopRecording();
    // Samples alternate between left and right, hence the factor of 2. The tolerance allows one
    // such pair more or less.
    EXPECT_NEAR(samples.size(), seconds * kSampleRate * 2, 2);
    Heard heard;
    // Starts at the second pair, because the crossing test looks back at the left sample before
    // it.
    for (size_t i = 2; i < samples.size(); i += 2) {
      heard.left += samples[i] * samples[i];
      heard.right += samples[i + 1] * samples[i + 1];
      heard.peak = std::max({heard.peak, std::abs(samples[i]), std::abs(samples[i + 1])});
      heard.crossings += samples[i - 2] < 0 && samples[i] >= 0;
    }
    // Each side has half of the samples, so the mean is the sum times 2 over the size.
    for (float* side : {&heard.left, &heard.right}) *side = std::sqrt(*side * 2 / float(samples.size()));
    return heard;
  }

  Ref<Object> ears;
};

TEST_F(AudioTest, PlaybackRunsOnRealTimeAtItsPitchAndWaitsOutPausesAndSuspension) {
  const auto source = horn();
  source->loop = false;
  source->pitch = 2;
  Time::setTimeScale(0);
  // At pitch 2 the clip lasts half its length, so 0.1 seconds are left to play. The time scale of
  // 0 must not hold it up.
  runFor(source->clip.length() / 2 - 0.1f);

  // Neither the paused nor the suspended second may use up the remaining 0.1 seconds. The 0.15
  // seconds afterwards then finish the clip.
  AudioListener::setPaused(true);
  runFor(1);
  AudioListener::setPaused(false);
  engine().setSuspended(true);
  runFor(1);
  engine().setSuspended(false);
  EXPECT_TRUE(source->isPlaying());

  runFor(0.15f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopsFollowTheirObjectAndOneOffSourcesClearThemselvesAway) {
  const auto loop = horn();
  const auto once = newAudioSource({}, {.clip = loop->clip, .playNow = true, .destroyWhenDone = true});
  runFor(loop->clip.length() + 0.1f);
  EXPECT_TRUE(loop->isPlaying());
  // The reference turns false once its source has been destroyed.
  EXPECT_FALSE(once);

  loop->object()->setActive(false);
  // A one-off sound must not start a source whose object is inactive, yet the loop resumes by
  // itself on activation.
  loop->playOneShot(loop->clip);
  EXPECT_FALSE(loop->isPlaying());
  loop->object()->setActive(true);
  EXPECT_TRUE(loop->isPlaying());
}

TEST_F(AudioTest, ListenerVolumeAndPauseSpareOnlyTheSourcesThatIgnoreThem) {
  const auto source = horn();
  const float full = hear().left;
  EXPECT_NEAR(full, 0.13f, 0.03f);

  AudioListener::setVolume(0.5f);
  source->volume = 0.5f;
  // Both volumes multiply, 0.5 * 0.5 = 0.25. Without the listener's share the source's own 0.5
  // remains.
  EXPECT_NEAR(hear().left / full, 0.25f, 0.01f);
  source->ignoreListenerVolume = true;
  EXPECT_NEAR(hear().left / full, 0.5f, 0.01f);

  AudioListener::setPaused(true);
  EXPECT_EQ(hear().peak, 0);
  source->ignoreListenerPause = true;
  EXPECT_NEAR(hear().left / full, 0.5f, 0.01f);
  // Suspension silences even a source that ignores the listener's pause.
  engine().setSuspended(true);
  EXPECT_EQ(hear().peak, 0);
}

TEST_F(AudioTest, PitchAndTheHighPassReachTheMix) {
  const auto source = horn();
  const Heard plain = hear();
  source->pitch = 0.5f;
  EXPECT_NEAR(float(hear().crossings) / float(plain.crossings), 0.5f, 0.03f);
  source->highPassHz = 10000;
  EXPECT_LT(hear().left, plain.left / 10);
}

TEST_F(AudioTest, SpatialSoundsFadeWithDistanceAndComeFromTheirSide) {
  const auto source = horn();
  const float full = hear().left;
  source->spatial = true;
  source->minDistance = 5;
  source->maxDistance = 25;

  using enum AudioSource::Rolloff;
  // Within minDistance the gain stays 1. Logarithmic gives 5 / 10 = 0.5 at ten units, behind the
  // listener as well as in front, and linear gives (25 - 20) / (25 - 5) = 0.25 at twenty.
  const std::tuple<AudioSource::Rolloff, float, float> cases[] = {
      {Logarithmic, 0, 1}, {Logarithmic, -10, 0.5f}, {Logarithmic, 250, 0}, {Linear, 20, 0.25f}, {Linear, 26, 0}};
  for (const auto& [rolloff, z, gain] : cases) {
    source->rolloff = rolloff;
    source->object()->setPosition({0, 0, z});
    EXPECT_NEAR(hear().left / full, gain, 0.02f) << z;
  }

  source->object()->setPosition({0, 0, 5});
  // Turned a quarter to the left, the ears have the source on their right. It sits at minDistance,
  // so distance takes nothing away.
  ears->setEulerAngles({0, -90, 0});
  const Heard fromTheRight = hear();
  EXPECT_GT(fromTheRight.right, fromTheRight.left * 2);

  ears->add<ReverbZone>()->preset = ReverbZone::Preset::Tunnel;
  // The left ear faces away from the source, so the echo shows up there as extra level.
  EXPECT_GT(hear().left, fromTheRight.left * 1.1f);
}

TEST_F(AudioTest, APileUpOfSoundsDoesNotClip) {
  // A hundred horns and a hundred crashes would add up to far more than full scale. The lower
  // bound makes sure that the mix isn't simply muted.
  for (int i = 0; i < 100; ++i) horn()->playOneShot(AudioClip::load("crash_1"));
  const Heard heard = hear();
  EXPECT_GT(heard.peak, 0.5f);
  EXPECT_LT(heard.peak, 1);
}

TEST(Wav, RefusesMissingAndTruncatedFiles) {
  EXPECT_THROW(AudioClip::load("no_such_sound"), FatalError);

  // The process id keeps test runs side by side from sharing one file.
  const std::filesystem::path file = testing::TempDir() + "closecall_" + std::to_string(getpid()) + ".wav";
  writeWav(file, {0, 1, -2, 0}, 2);
  // -2 is limited to -1 and comes back as -INT16_MAX, not as INT16_MIN.
  EXPECT_EQ(readWavSamples(file), (std::vector<int16_t>{0, INT16_MAX, -INT16_MAX, 0}));
  // Two bytes are one 16-bit sample, so the file ends one sample early.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 2);
  EXPECT_THROW(readWavSamples(file), FatalError);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace cc
