#pragma once

#include "platform/audio/wav.h"
#include "platform/scene/engine.h"

namespace cc {

class AudioSource;
class SoundOutput;
struct Voice;

// Turns the scene's sources into sound, and is silent while the engine is suspended. An engine that was given no
// mixer gets one that mixes to memory, and only while it records.
class Mixer : public System {
 public:
  enum class Output { Memory, Device };  // with no sound device, Device plays silently

  explicit Mixer(Output output = Output::Memory);
  ~Mixer() override;

  void startRecording();
  // Interleaved stereo, -1..1: one frame's worth of sound for each frame since startRecording().
  std::vector<float> stopRecording();

 private:
  friend class AudioListener;
  friend class AudioSource;

  void beginFrame(float realSeconds) override { frameSeconds_ = realSeconds; }
  void endFrame() override;
  void openOutput();
  bool isRunning(const AudioSource& source) const;
  void addVoices(std::vector<Voice>& voices, AudioSource& source, Ref<Object> ears) const;
  void record();

  Output kind_;
  std::unique_ptr<SoundOutput> output_;  // empty while nobody can hear
  std::optional<std::vector<float>> recording_;
  double recordedSeconds_ = 0;
  float frameSeconds_ = 0;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
  uint64_t playbacksBegun_ = 0;
};

}  // namespace cc
