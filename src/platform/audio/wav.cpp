/*
 * Writes and reads 16-bit sounds with one fixed header layout. Writing and checking share
 * headerFor(): a file is accepted only when its header equals the one that would be written for
 * its channels and size. The readers can therefore take the samples from right behind the header
 * without searching for chunks.
 */
#include "platform/audio/wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>

#include "platform/base/error.h"

namespace cc {
namespace {

static_assert(std::endian::native == std::endian::little, "headers and samples are stored as they lie in memory");

// The fields add up to 44 bytes and each lies on its natural alignment, so there is no padding and
// the struct can be read and written whole. Reordering or resizing a field changes the file
// format.
struct Header {
  char riff[4] = {'R', 'I', 'F', 'F'};
  uint32_t riffBytes = 0;
  char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  uint32_t formatBytes = 16;
  uint16_t encoding = 1;
  uint16_t channels = 0;
  uint32_t sampleRate = kSampleRate;
  uint32_t bytesPerSecond = 0;
  uint16_t bytesPerFrame = 0;
  uint16_t bitsPerSample = 16;
  char data[4] = {'d', 'a', 't', 'a'};
  uint32_t dataBytes = 0;

  bool operator==(const Header&) const = default;
};

Header headerFor(int channels, size_t dataBytes) {
  constexpr size_t kBytesBeforeRiffBody = 8;
  const auto bytesPerFrame = uint16_t(channels * sizeof(int16_t));
  // For 100 stereo frames: 4 bytes a frame, 400 bytes of data, and 44 - 8 + 400 = 436 after the
  // first two fields.
  return {.riffBytes = uint32_t(sizeof(Header) - kBytesBeforeRiffBody + dataBytes),
          .channels = uint16_t(channels),
          .bytesPerSecond = uint32_t(kSampleRate * bytesPerFrame),
          .bytesPerFrame = bytesPerFrame,
          .dataBytes = uint32_t(dataBytes)};
}

}  // namespace

void writeWav(const std::filesystem::path& file, const std::vector<float>& samples, int channels) {
  std::vector<int16_t> pcm;
  pcm.reserve(samples.size());
  // Clamping first keeps loud samples from wrapping around; 1 becomes 32767 and -1 becomes -32767.
  for (const float sample : samples) pcm.push_back(int16_t(std::lrint(std::clamp(sample, -1.f, 1.f) * INT16_MAX)));

  const Header header = headerFor(channels, pcm.size() * sizeof(int16_t));
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(pcm.data()), header.dataBytes);
  // The flush reports a failure to open or write, which the calls above leave in the stream's
  // state.
  if (!out.flush()) throw FatalError("cannot write " + file.string());
}

WavFormat readWavFormat(const std::filesystem::path& file) {
  Header header;
  if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header)) {
    throw FatalError("cannot read the sound " + file.string());
  }
  // The read above has proved that the file holds a whole header, so this cannot drop below zero.
  const size_t dataBytes = std::filesystem::file_size(file) - sizeof header;
  // The data size comes from the file's length, so a truncated file or one with extra chunks fails
  // the comparison. Sounds without data are refused as well.
  if ((header.channels != 1 && header.channels != 2) || dataBytes == 0 ||
      header != headerFor(header.channels, dataBytes)) {
    throw FatalError(file.string() + " is not a whole 16-bit, 44.1 kHz sound in mono or stereo");
  }
  // 400 bytes of stereo are 100 frames.
  return {header.channels, dataBytes / header.bytesPerFrame};
}

std::vector<int16_t> readWavSamples(const std::filesystem::path& file) {
  const WavFormat format = readWavFormat(file);
  // One element per channel and frame, interleaved, so 100 stereo frames take 200.
  std::vector<int16_t> samples(format.frames * format.channels);
  std::ifstream(file, std::ios::binary)
      .seekg(sizeof(Header))
      .read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * sizeof(int16_t)));
  return samples;
}

}  // namespace cc
