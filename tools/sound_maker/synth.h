#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

// The building blocks of every recipe. Times are in seconds and frequencies in hertz.
namespace cc::synth {

using Signal = std::vector<float>;
using Curve = std::function<double(double time)>;

inline constexpr double kTau = 2 * std::numbers::pi;

// A constant or a curve, so that any setting can be swept.
struct Control {
  Control(double constant) : at([constant](double) { return constant; }) {}
  Control(Curve curve) : at(std::move(curve)) {}
  Curve at;
};

// Moves from one value to the other by equal ratios, then stays.
Curve glide(double from, double to, double seconds);
// Swings about `centre`, `rate` times a second.
Curve wobble(double centre, double depth, double rate);
// Rises during `attack`, then falls to a third in every `decay`.
Curve strike(double attack, double decay);
// Rises, holds, and is back at nothing at `seconds`.
Curve swell(double attack, double release, double seconds);

// The same on every machine, unlike the standard distributions.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed) {}
  double between(double low, double high);

 private:
  uint64_t state_;
};

size_t sampleCount(double seconds);
double duration(const Signal& signal);
Signal sampled(double seconds, const Curve& curve);

enum class Wave { Sine, Saw, Square };
Signal tone(Wave wave, double seconds, const Control& hz, double startPhase = 0);
Signal noise(double seconds, uint32_t seed);

Signal operator*(Signal signal, const Control& gain);
Signal operator*(Signal signal, const Signal& gain);
// As long as the longer of the two.
Signal operator+(Signal signal, const Signal& other);
void addAt(Signal& track, double time, const Signal& signal, double gain = 1);
Signal delayed(double seconds, const Signal& signal);

Signal lowPass(Signal signal, const Control& hz, double q = 0.7);
Signal highPass(Signal signal, const Control& hz, double q = 0.7);
Signal bandPass(Signal signal, const Control& hz, double q);
Signal overdriven(Signal signal, double drive);
// Feeds the signal back into itself after `seconds`: a pipe when that is short, an echo when it is long.
Signal comb(Signal signal, double seconds, double feedback);
// Only the reverberation, which dies away in `seconds`. Rooms of slightly different `size` make a stereo pair.
Signal reverberation(Signal signal, double seconds, double size = 1);
Signal inRoom(const Signal& signal, double seconds, double wet);

// The second of two passes of `cycle` through `effect`: the filters have settled, so its end meets its start.
Signal looped(const Signal& cycle, const std::function<Signal(const Signal&)>& effect);
// Lays what rings on after `seconds` over the start.
Signal folded(const Signal& signal, double seconds);

}  // namespace cc::synth
