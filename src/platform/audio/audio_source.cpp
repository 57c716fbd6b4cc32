#include "platform/audio/audio_source.h"

#include "platform/audio/mixer.h"

namespace cc {
namespace {

// A chase camera is this close to its car, so even a source with a short reach is heard from there.
constexpr float kEarshot = 10;
constexpr float kSpeedOfSound = 343;
// Anything faster was put in a new place rather than driven there.
constexpr float kFastestClosing = 160;
constexpr float kDopplerEasePerSecond = 15;
// A key held down must not pile up sounds without end while the listener is paused.
constexpr size_t kMostPlaybacks = 16;

}  // namespace

void AudioSource::play() {
  std::erase_if(playbacks_, [](const Playback& playback) { return !playback.oneShot; });
  begin(clip, false, 1);
}

void AudioSource::playOneShot(const AudioClip& shot, float volumeScale) {
  if (playbacks_.size() < kMostPlaybacks) begin(shot, true, volumeScale);
}

void AudioSource::stop() { playbacks_.clear(); }

void AudioSource::begin(const AudioClip& sound, bool oneShot, float volumeScale) {
  if (!sound || !enabled() || !object()->activeInHierarchy()) return;
  playbacks_.push_back({++engine().system<Mixer>().playbacksBegun_, sound, oneShot, volumeScale});
}

void AudioSource::advance(float seconds) {
  for (Playback& playback : playbacks_) {
    playback.cursor += seconds * std::max(pitch, 0.f);
    if (loop && !playback.oneShot) playback.cursor = std::fmod(playback.cursor, playback.clip.length());
  }
  std::erase_if(playbacks_, [](const Playback& playback) { return playback.cursor >= playback.clip.length(); });
}

float AudioSource::gainAt(float distance) const {
  if (distance <= minDistance) return 1;
  if (rolloff == Rolloff::Linear) {
    return distance < maxDistance ? (maxDistance - distance) / (maxDistance - minDistance) : 0;
  }
  const float beyondReach = std::max(distance / std::max(maxDistance, kEarshot), 1.f);
  return clamp01(minDistance / std::min(distance, maxDistance)) / (beyondReach * beyondReach);
}

float AudioSource::dopplerShift(float distance, float seconds) {
  const float closed = std::exchange(lastDistance_, distance) - distance;
  if (std::abs(closed) < kFastestClosing * seconds) {
    closingSpeed_ = approach(closingSpeed_, closed / seconds, kDopplerEasePerSecond * seconds);
  }
  return std::exp(dopplerLevel * closingSpeed_ / kSpeedOfSound);
}

void AudioSource::OnEnable() {
  LiveList<AudioSource>::join(this);
  if (playOnEnable) play();
}

void AudioSource::OnDisable() {
  LiveList<AudioSource>::leave(this);
  stop();
}

Ref<AudioSource> newAudioSource(Ref<Object> parent, const SoundOptions& options) {
  const Ref<AudioSource> source = newObject(options.name, parent)->add<AudioSource>();
  source->clip = options.clip;
  source->volume = options.volume;
  source->loop = options.loop;
  source->spatial = options.minDistance > 0 || options.maxDistance > 0;
  source->minDistance = options.minDistance;
  source->maxDistance = options.maxDistance;
  // A running loop takes up again when its car comes back from a pool.
  source->playOnEnable = options.playNow && options.loop;
  if (options.playNow) source->play();
  if (options.destroyWhenDone) destroy(source->object(), options.clip.length());
  return source;
}

}  // namespace cc
