#include <algorithm>
#include <cstdio>

#include "platform/audio/wav.h"
#include "recipes.h"

// Synthesises every sound of the game into the folder it is given. The build runs it.
namespace cc::synth {
namespace {

constexpr double kLoudnessSeconds = 0.05;
constexpr double kHighestPeak = 0.89;
constexpr float kInaudible = 0.0005f;
constexpr double kFadeSeconds = 0.005;

double loudest(const Signal& signal, size_t window) {
  double energy = 0, most = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    energy += std::pow(signal[i], 2) - (i < window ? 0 : std::pow(signal[i - window], 2));
    most = std::max(most, energy);
  }
  return std::sqrt(most / double(window));
}

Signal levelled(const Recipe& recipe) {
  const double loudness = loudest(recipe.samples, sampleCount(kLoudnessSeconds) * recipe.channels);
  const double peak = loudest(recipe.samples, 1);
  return recipe.samples * std::min(std::pow(10, recipe.level / 20) / loudness, kHighestPeak / peak);
}

// A sound counts as playing until its file ends, so the tail that nobody hears is cut.
Signal trimmed(Signal signal) {
  while (!signal.empty() && std::abs(signal.back()) < kInaudible) signal.pop_back();
  return signal * swell(kFadeSeconds / 10, kFadeSeconds, duration(signal));
}

void makeSounds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const auto book : {engineRecipes, roadRecipes, chimeRecipes, interfaceRecipes, musicRecipes}) {
    for (const Recipe& recipe : book()) {
      const SoundFile& file = kSoundFiles[size_t(recipe.sound)];
      const Signal samples = levelled(recipe);
      writeWav((folder / file.name).concat(".wav"), file.loops ? samples : trimmed(samples), recipe.channels);
    }
  }
}

}  // namespace
}  // namespace cc::synth

int main(int argc, char** argv) try {
  if (argc != 2) throw std::invalid_argument("usage: sound_maker FOLDER");
  cc::synth::makeSounds(argv[1]);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
