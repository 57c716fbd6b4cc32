#pragma once

#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"

namespace cc {

// One playback as it is to be heard just now.
struct Voice {
  uint64_t id = 0;  // the same from frame to frame, and never 0
  AudioClip clip;
  float cursor = 0;  // where it joins the clip if it was not being heard
  float gain = 1;
  float pitch = 1;
  float pan = 0;  // -1 left to 1 right
  float highPassHz = 0;
  bool loop = false;
  bool spatial = false;
};

// The mixer's way to OpenAL. There is one at a time.
class SoundOutput {
 public:
  static constexpr size_t kMostVoices = 32;
  static constexpr int kChannels = 2;

  static std::unique_ptr<SoundOutput> toDevice();  // empty when there is none
  static std::unique_ptr<SoundOutput> toMemory();

  struct Context;
  explicit SoundOutput(std::unique_ptr<Context> context);
  ~SoundOutput();

  void setReverb(ReverbZone::Preset preset);
  // Makes these the voices that are heard; the others fade out.
  void sound(const std::vector<Voice>& voices);
  // Only to memory: mixes the next interleaved samples.
  void render(std::span<float> samples);

 private:
  struct Channel {
    unsigned source = 0;
    uint64_t voiceId = 0;
    int fadingFrames = 0;
  };

  unsigned bufferOf(const AudioClip& clip);
  void fadeOut(Channel& channel);
  void start(Channel& channel, const Voice& voice);
  void adjust(const Channel& channel, const Voice& voice);

  std::unique_ptr<Context> context_;
  std::vector<Channel> channels_;
  std::map<std::string, unsigned> buffers_;
  unsigned filter_ = 0;
  unsigned reverbEffect_ = 0;
  unsigned reverbSlot_ = 0;
  ReverbZone::Preset reverb_ = ReverbZone::Preset::Off;
};

}  // namespace cc
