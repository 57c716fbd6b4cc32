/*
 * Generates, mixes and filters signals, which are plain runs of samples at kSampleRate. Generators
 * turn curves into samples, operators scale and mix them, and effects take a signal and return a
 * new one, so calls nest freely. Pitch, filter and gain settings arrive as a Control and are read
 * once in every kControlStride samples. Filters keep a signal's length, whereas delays and rooms
 * extend it.
 */
#include "synth.h"

#include <algorithm>

#include "platform/audio/wav.h"

namespace cc::synth {
namespace {

// Controls are read this seldom, which is too often to hear and saves most of the work.
constexpr size_t kControlStride = 8;

double timeOf(size_t sample) { return double(sample) / kSampleRate; }

// Rounds a saw's jump over two samples, which keeps its overtones from folding back as noise.
double saw(double phase, double step) {
  // The phase runs from 0 to 1 and the wave from -1 to 1. The corrections pull both sides of the
  // jump to 0, where they meet. A step of 0 takes neither branch, so nothing is divided by it.
  const double naive = 2 * phase - 1;
  if (phase < step) return naive + std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return naive - std::pow(1 + (phase - 1) / step, 2);
  return naive;
}

double waveAt(Wave wave, double phase, double step) {
  if (wave == Wave::Sine) return std::sin(float(kTau * phase));
  if (wave == Wave::Saw) return saw(phase, step);
  // Two saws half a cycle apart differ by a constant: at phase 0.25 this is -0.5 - 0.5 = -1, and
  // at 0.75 it is +1. The square inherits their rounded jumps.
  return saw(phase, step) - saw(phase < 0.5 ? phase + 0.5 : phase - 0.5, step);
}

enum class Pass { Low, Band, High };

// A state-variable filter, which stays stable while its frequency is swept.
Signal filtered(Signal signal, Pass pass, const Control& hz, double q) {
  // The two states are the filter's memory. They start at zero, so the first samples carry a
  // settling transient, which looped discards.
  double bandState = 0, lowState = 0, gain = 0, scale = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    if (i % kControlStride == 0) {
      // The cap keeps the tangent finite, since it grows without bound at half the sample rate.
      gain = std::tan(kTau / 2 * std::min(hz.at(timeOf(i)) / kSampleRate, 0.45));
      scale = 1 / (1 + gain * (gain + 1 / q));
    }
    const double high = (signal[i] - (gain + 1 / q) * bandState - lowState) * scale;
    const double band = gain * high + bandState;
    const double low = gain * band + lowState;
    bandState = gain * high + band;
    lowState = gain * band + low;
    // Dividing by q holds the centre of the band at the same level however narrow the band is.
    signal[i] = float(pass == Pass::Low ? low : pass == Pass::Band ? band / q : high);
  }
  return signal;
}

// An all-pass: it smears clicks in time but leaves the balance of frequencies alone. The first
// `delay` samples stay silent, which loses nothing in reverberation, where the shortest reflection
// of 25.3 ms outlasts the longest delay here, 12.6 ms.
Signal diffused(const Signal& signal, double seconds) {
  constexpr float kFeedback = 0.6f;
  const size_t delay = sampleCount(seconds);
  Signal result(signal.size());
  for (size_t i = delay; i < signal.size(); ++i) {
    result[i] = signal[i - delay] + kFeedback * (result[i - delay] - signal[i]);
  }
  return result;
}

}  // namespace

// Both ends must be nonzero and of the same sign. From 230 to 105, the halfway value is about 155,
// their geometric mean.
Curve glide(double from, double to, double seconds) {
  return [=](double time) { return time < seconds ? from * std::pow(to / from, time / seconds) : to; };
}

Curve wobble(double centre, double depth, double rate) {
  return [=](double time) { return centre + depth * std::sin(kTau * rate * time); };
}

Curve strike(double attack, double decay) {
  return [=](double time) { return time < attack ? time / attack : std::exp((attack - time) / decay); };
}

// The lower of the two ramps wins, so the peak stays below 1 if attack and release together exceed
// `seconds`. The polynomial rounds the corners.
Curve swell(double attack, double release, double seconds) {
  return [=](double time) {
    const double level = std::clamp(std::min(time / attack, (seconds - time) / release), 0.0, 1.0);
    return level * level * (3 - 2 * level);
  };
}

double Dice::between(double low, double high) {
  // The multiplication is meant to wrap at 64 bits. Only the upper half is used, because the low
  // bits of such a generator repeat after short periods.
  state_ = state_ * 6364136223846793005u + 1442695040888963407u;
  return low + (high - low) * double(state_ >> 32) / UINT32_MAX;
}

// Rounds, so a product just under a whole number doesn't lose a sample. `seconds` must not be
// negative.
size_t sampleCount(double seconds) { return size_t(std::lrint(seconds * kSampleRate)); }

double duration(const Signal& signal) { return timeOf(signal.size()); }

Signal sampled(double seconds, const Curve& curve) {
  Signal signal(sampleCount(seconds));
  for (size_t i = 0; i < signal.size(); ++i) signal[i] = float(curve(timeOf(i)));
  return signal;
}

// Adding up steps keeps the wave continuous while its pitch is swept. One subtraction wraps the
// phase, so the pitch must stay below kSampleRate.
Signal tone(Wave wave, double seconds, const Control& hz, double startPhase) {
  Signal signal(sampleCount(seconds));
  double phase = startPhase, step = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    if (i % kControlStride == 0) step = hz.at(timeOf(i)) / kSampleRate;
    signal[i] = float(waveAt(wave, phase, step));
    phase += step;
    if (phase >= 1) phase -= 1;
  }
  return signal;
}

Signal noise(double seconds, uint32_t seed) {
  Dice dice(seed);
  return sampled(seconds, [&](double) { return dice.between(-1, 1); });
}

// Ramps in a straight line between readings, since jumps in level would be heard as clicks. The
// last reading can lie past the signal's end, so curves must have a value there.
Signal operator*(Signal signal, const Control& gain) {
  double level = gain.at(0);
  for (size_t start = 0; start < signal.size(); start += kControlStride) {
    const double slope = (gain.at(timeOf(start + kControlStride)) - level) / kControlStride;
    for (size_t i = start; i < std::min(start + kControlStride, signal.size()); ++i, level += slope) {
      signal[i] *= float(level);
    }
  }
  return signal;
}

// The result has the length of `gain`: a longer signal is cut and a shorter one is padded with
// silence.
Signal operator*(Signal signal, const Signal& gain) {
  signal.resize(gain.size());
  std::ranges::transform(signal, gain, signal.begin(), std::multiplies());
  return signal;
}

Signal operator+(Signal signal, const Signal& other) {
  addAt(signal, 0, other);
  return signal;
}

void addAt(Signal& track, double time, const Signal& signal, double gain) {
  const size_t start = sampleCount(time);
  track.resize(std::max(track.size(), start + signal.size()));
  for (size_t i = 0; i < signal.size(); ++i) track[start + i] += signal[i] * float(gain);
}

Signal delayed(double seconds, const Signal& signal) {
  Signal result;
  addAt(result, seconds, signal);
  return result;
}

Signal lowPass(Signal signal, const Control& hz, double q) { return filtered(std::move(signal), Pass::Low, hz, q); }

Signal highPass(Signal signal, const Control& hz, double q) { return filtered(std::move(signal), Pass::High, hz, q); }

Signal bandPass(Signal signal, const Control& hz, double q) { return filtered(std::move(signal), Pass::Band, hz, q); }

// Loud samples bend towards ±1 while quiet ones are just multiplied, so the level going in decides
// how much distortion comes out.
Signal overdriven(Signal signal, double drive) {
  for (float& sample : signal) sample = std::tanh(sample * float(drive));
  return signal;
}

// Working forwards in place means that each echo is itself echoed. The length stays the same, so
// add silence first if the echoes should ring on.
Signal comb(Signal signal, double seconds, double feedback) {
  const size_t delay = sampleCount(seconds);
  for (size_t i = delay; i < signal.size(); ++i) signal[i] += signal[i - delay] * float(feedback);
  return signal;
}

Signal reverberation(Signal signal, double seconds, double size) {
  constexpr double kReflections[] = {0.0253, 0.0289, 0.0322, 0.0353, 0.0397, 0.0437};
  constexpr double kInaudible = 0.001;
  signal.resize(signal.size() + sampleCount(seconds));
  signal = lowPass(highPass(std::move(signal), 220), 5500);

  Signal room;
  for (const double reflection : kReflections) {
    const double delay = reflection * size;
    // The feedback makes every comb reach a thousandth after `seconds`, whatever its delay. With
    // 0.0253 and 0.3 seconds it is about 0.56, applied nearly twelve times.
    addAt(room, delay, comb(signal, delay, std::pow(kInaudible, delay / seconds)), 1.0 / std::size(kReflections));
  }
  for (const double delay : {0.0126, 0.0051, 0.0017}) room = diffused(room, delay * size);
  return room;
}

Signal inRoom(const Signal& signal, double seconds, double wet) {
  return signal + reverberation(signal, seconds) * wet;
}

// `effect` must keep the timing and return at least two cycles, as the second is cut out by
// position. The cycle's own ends must already join.
Signal looped(const Signal& cycle, const std::function<Signal(const Signal&)>& effect) {
  const Signal twice = effect(cycle + delayed(duration(cycle), cycle));
  return {twice.begin() + cycle.size(), twice.begin() + 2 * cycle.size()};
}

Signal folded(const Signal& signal, double seconds) {
  Signal result(sampleCount(seconds));
  // The remainder wraps a tail of any length, even over several loops.
  for (size_t i = 0; i < signal.size(); ++i) result[i % result.size()] += signal[i];
  return result;
}

}  // namespace cc::synth
