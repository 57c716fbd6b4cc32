#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Plain 16-bit PCM files at the game's one sample rate. Any other file is a FatalError.
namespace cc {

inline constexpr int kSampleRate = 44100;

struct WavFormat {
  int channels = 1;
  size_t frames = 0;
};

void writeWav(const std::filesystem::path& file, const std::vector<float>& samples, int channels);
WavFormat readWavFormat(const std::filesystem::path& file);
std::vector<int16_t> readWavSamples(const std::filesystem::path& file);

}  // namespace cc
