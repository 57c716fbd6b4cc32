#include <array>

#include "recipes.h"

namespace cc::synth {
namespace {

constexpr double kRedLineRpm = 7000;
constexpr double kLoopSeconds = 2.4;
constexpr double kPulseSeconds = 0.0028;
// A V8 whose cylinders reach the tailpipe with unequal strength; the unevenness is what makes it burble.
constexpr std::array kCylinders = {1.0, 0.42, 0.86, 0.62, 0.95, 0.3, 0.58, 0.74};

struct Running {
  double speed;      // of the red line
  double load;       // 0 coasting, 1 full throttle
  int cutEvery = 0;  // the limiter cuts the spark for the last two of this many cycles
};

// A whole number of four-stroke cycles, so that the loop joins.
struct Loop {
  explicit Loop(const Running& running) {
    const double cyclesPerSecond = running.speed * kRedLineRpm / 120;
    const int group = std::max(running.cutEvery, 1);
    cycles = int(kLoopSeconds * cyclesPerSecond) / group * group;
    seconds = duration(Signal(sampleCount(cycles / cyclesPerSecond)));
  }

  double orderHz(int perCycle) const { return perCycle * cycles / seconds; }

  int cycles;
  double seconds;
};

// The pressure at the exhaust valves: a steep front and a slower fall for every firing, no two quite alike.
Signal firings(const Running& running, const Loop& loop) {
  Dice dice(uint32_t(loop.cycles));
  const double roughness = 0.3 - 0.14 * running.load;
  std::vector<double> strengths;
  for (int cycle = 0; cycle < loop.cycles; ++cycle) {
    const bool cut = running.cutEvery > 0 && cycle % running.cutEvery >= running.cutEvery - 2;
    for (const double cylinder : kCylinders) {
      strengths.push_back(cylinder * (cut ? 0.12 : 1) * (1 + dice.between(-roughness, roughness)));
    }
  }
  const double firingHz = loop.orderHz(kCylinders.size());
  const double width = std::min(firingHz * kPulseSeconds, 0.7);
  return sampled(loop.seconds, [&](double time) {
    double firing = 0;
    const double progress = std::min(std::modf(time * firingHz, &firing) / width, 1.0);
    return strengths[size_t(firing)] * std::pow(std::sin(kTau / 2 * std::pow(progress, 0.55)), 4);
  });
}

// Two pipes and a silencer, whose resonances stay put while the note moves through them.
Signal exhaust(const Signal& pressure, const Running& running) {
  const Signal pipes = comb(comb(highPass(pressure, 38), 0.0043, -0.42), 0.0071, 0.3);
  const Signal body = pipes * 0.6 + bandPass(pipes, 110, 1.1) * 1.9 + bandPass(pipes, 560, 2) * 0.7 +
                      bandPass(pipes, 1350, 2.5) * (0.3 + 0.9 * running.load);
  const double brightness = (900 + 1700 * running.speed) * (1 + running.load);
  const Signal tailpipe = overdriven(body, 1.2 + 2 * running.load);
  // A phone's speaker plays little below this rasp.
  const Signal rasp = bandPass(tailpipe, 1500, 0.8) * (0.5 + 0.9 * running.load);
  return highPass(lowPass(tailpipe + rasp, brightness), 32);
}

Signal engine(const Running& running) {
  const Loop loop(running);
  const Signal pulses = firings(running, loop);
  const Signal gas = looped(noise(loop.seconds, 1), [](const Signal& hiss) { return lowPass(hiss, 3200); });
  const Signal crank = tone(Wave::Sine, loop.seconds, loop.orderHz(4)) * 0.07;
  const Signal gears = tone(Wave::Sine, loop.seconds, loop.orderHz(37)) * (0.016 * running.speed);
  const Signal pressure = pulses + pulses * gas * (0.45 + 0.25 * running.load) + crank;
  return looped(pressure, [&](const Signal& twice) { return exhaust(twice, running); }) + gears;
}

// Straight-cut gears whine over the coasting engine.
Signal reversing() {
  const Running running{engineSpeed::kReversing, 0.2};
  const Loop loop(running);
  return engine(running) + tone(Wave::Sine, loop.seconds, loop.orderHz(29)) * 0.2 +
         tone(Wave::Sine, loop.seconds, loop.orderHz(58)) * 0.08;
}

// Somebody else's car is mostly tyres and wind.
Signal traffic() {
  const Signal motor = engine({0.2, 0.1});
  return motor + looped(noise(duration(motor), 2), [](const Signal& hiss) { return bandPass(hiss, 520, 0.8); }) * 1.6;
}

}  // namespace

Recipes engineRecipes() {
  using enum Sound;
  using namespace engineSpeed;
  return {
      {EngineIdle, -20, engine({kIdle, 0.25})},     {EngineLowOn, -17, engine({kLow, 1})},
      {EngineLowOff, -20, engine({kLow, 0})},       {EngineMediumOn, -17, engine({kMedium, 1})},
      {EngineMediumOff, -20, engine({kMedium, 0})}, {EngineHighOn, -17, engine({kHigh, 1})},
      {EngineHighOff, -20, engine({kHigh, 0})},     {EngineLimiter, -18, engine({kLimiter, 1, 5})},
      {EngineReversing, -20, reversing()},          {TrafficEngine, -20, traffic()},
  };
}

}  // namespace cc::synth
