#pragma once

#include <filesystem>

#include "platform/scene/engine.h"

namespace cc {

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
};

inline constexpr int kSampleRate = 44100;

void writeWav(const std::filesystem::path& file, const std::vector<float>& samples, int channels);

}  // namespace cc
