/*
 * At the end of a frame, turns each running source's playbacks into voices, keeps the most
 * important and hands them to the sound output. Playback time then moves on whether or not there
 * is an output, so game logic does not depend on a sound device. Starting or stopping a recording
 * swaps the output.
 */
#include "platform/audio/mixer.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/sound_output.h"
#include "platform/render/camera.h"

namespace cc {
namespace {

constexpr float kInaudible = 0.002f;
// Closer than this a sound surrounds the listener instead of lying to one side.
constexpr float kSurroundingDistance = 3;

// Null when there is neither a listener nor a camera; spatial sources are then heard without
// distance, pan or Doppler shift.
Ref<Object> findEars() {
  const auto& listeners = LiveList<AudioListener>::items;
  if (!listeners.empty()) return listeners.back()->object();
  const Ref<Camera> camera = Camera::showing();
  return camera ? camera->object() : nullptr;
}

vec3 offsetFrom(const Object& ears, const Component& component) {
  return ears.inverseTransformDirection(component.object()->precisePosition() - ears.precisePosition());
}

ReverbZone::Preset reverbAt(Ref<Object> ears) {
  for (const ReverbZone* zone : LiveList<ReverbZone>::items) {
    // Where zones overlap, the first in the list with a preset other than Off wins.
    const bool inside = ears && glm::length(offsetFrom(*ears, *zone)) <= zone->radius;
    if (inside && zone->preset != ReverbZone::Preset::Off) return zone->preset;
  }
  return ReverbZone::Preset::Off;
}

// Music and the interface come before anything in the world; among equals, the loudest are kept.
void keepMostImportant(std::vector<Voice>& voices) {
  if (voices.size() <= SoundOutput::kMostVoices) return;
  // False sorts before true, so a flat sound of gain 0.1 outranks a spatial one of 0.9.
  std::ranges::stable_sort(voices, {}, [](const Voice& voice) { return std::pair(voice.spatial, -voice.gain); });
  voices.resize(SoundOutput::kMostVoices);
}

}  // namespace

Mixer::Mixer(Output output) : kind_(output) { openOutput(); }

Mixer::~Mixer() = default;

void Mixer::openOutput() {
  // The old output must go first: its destructor clears the current OpenAL context, which would
  // silence a new one made before it.
  output_.reset();
  if (recording_) {
    output_ = SoundOutput::toMemory();
  } else if (kind_ == Output::Device) {
    output_ = SoundOutput::toDevice();
  }
}

void Mixer::startRecording() {
  recording_.emplace();
  recordedSeconds_ = 0;
  openOutput();
}

std::vector<float> Mixer::stopRecording() {
  // Emptying recording_ before openOutput() brings back the output chosen at construction. Without
  // a recording the result is empty.
  std::vector<float> samples = std::exchange(recording_, std::nullopt).value_or(std::vector<float>());
  openOutput();
  return samples;
}

bool Mixer::isRunning(const AudioSource& source) const {
  return source.isPlaying() && !engine().suspended() && (!listenerPaused_ || source.ignoreListenerPause);
}

void Mixer::endFrame() {
  if (output_) {
    const Ref<Object> ears = findEars();
    std::vector<Voice> voices;
    for (AudioSource* source : LiveList<AudioSource>::items) {
      if (isRunning(*source)) addVoices(voices, *source, ears);
    }
    keepMostImportant(voices);
    output_->setReverb(reverbAt(ears));
    output_->sound(voices);
    if (recording_) record();
  }
  // Advancing comes after the voices are built, so a new playback is first heard from its
  // beginning.
  for (AudioSource* source : LiveList<AudioSource>::items) {
    if (isRunning(*source)) source->advance(frameSeconds_);
  }
}

void Mixer::addVoices(std::vector<Voice>& voices, AudioSource& source, Ref<Object> ears) const {
  Voice voice{.pitch = source.pitch, .highPassHz = source.highPassHz, .spatial = source.spatial};
  float gain = clamp01(source.volume) * (source.ignoreListenerVolume ? 1 : listenerVolume_);
  if (source.spatial && ears) {
    const vec3 offset = offsetFrom(*ears, source);
    const float distance = glm::length(offset);
    gain *= source.gainAt(distance);
    // dopplerShift() remembers the distance for the next frame, so it is called once for the
    // source and not for each playback.
    voice.pitch *= source.dopplerShift(distance, frameSeconds_);
    // One metre to the right gives 1/3, six metres gives 1.
    voice.pan = offset.x / std::max(distance, kSurroundingDistance);
  }
  for (const AudioSource::Playback& playback : source.playbacks_) {
    voice.id = playback.id;
    voice.clip = playback.clip;
    voice.cursor = float(playback.cursor);
    voice.gain = gain * playback.volumeScale;
    voice.loop = source.loop && !playback.oneShot;
    // A playback skipped here still advances, so it rejoins at the right place once it can be
    // heard.
    if (voice.gain > kInaudible && voice.pitch > 0) voices.push_back(voice);
  }
}

void Mixer::record() {
  const size_t done = recording_->size();
  recordedSeconds_ += frameSeconds_;
  // The running total is rounded, not each frame. At 144 frames a second one lasts 306.25 samples:
  // four make 1225 in total, where rounding each would give 1224 and drift.
  recording_->resize(size_t(std::lround(recordedSeconds_ * kSampleRate)) * SoundOutput::kChannels);
  output_->render(std::span(*recording_).subspan(done));
}

}  // namespace cc
