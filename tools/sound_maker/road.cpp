/*
 * Builds the driving, crash and gadget sounds by layering synthesised parts, and returns each with
 * the level it should have. One-shot sounds end by themselves, while continuous ones fill exactly
 * kLoopSeconds and are made seamless by looped, by folded or by frequencies that fit the loop.
 * Seeds are fixed numbers, so each build repeats the same noise and random choices.
 */
#include "instruments.h"
#include "recipes.h"

namespace cc::synth {
namespace {

using enum Wave;

// Tones and wobbles in a loop of this length join when their frequencies are multiples of half a hertz.
constexpr double kLoopSeconds = 2;

// The centre frequency doubles as the seed, so layers at different whole hertz get unrelated
// noise, while two calls with the same hz get the same noise. A high q leaves a band so narrow
// that it whistles.
Signal hiss(double hz, double q) {
  return looped(noise(kLoopSeconds, uint32_t(hz)), [=](const Signal& twice) { return bandPass(twice, hz, q); });
}

// The lever clicks first and the gear engages 55 ms later. Three seeds from `seed` upwards are
// used, so callers space theirs by at least three.
Signal gearShift(double hz, uint32_t seed) {
  const Signal lever = burst(hz * 6, 2, 0.006, seed) + clang(hz * 2, 0.012, seed) * 0.5;
  const Signal engagement = thump(hz, 70, 0.035) + burst(hz * 3, 1.5, 0.018, seed + 1) * 2;
  return lever * 0.7 + delayed(0.055, engagement + burst(4200, 1, 0.05, seed + 2) * 0.3);
}

// Pops weaken as 1, 0.63, 0.45 and so on. Each turn draws a pitch and then the gap to the next
// pop, so an extra draw would change every later pop.
Signal exhaustPops(int count, uint32_t seed) {
  Dice dice(seed);
  Signal pops;
  double time = 0;
  for (int pop = 0; pop < count; ++pop, time += dice.between(0.045, 0.1)) {
    const Signal bang = thump(dice.between(190, 280), 65, 0.025) + burst(900, 0.6, 0.014, seed + pop) * 3;
    addAt(pops, time, overdriven(bang, 2.5), 1 / (1 + 0.6 * pop));
  }
  // Negative feedback over 4.3 ms favours odd multiples of about 116 Hz, as a pipe does. The comb
  // adds no length, so the room supplies the tail.
  return inRoom(lowPass(comb(pops, 0.0043, -0.4), 4500), 0.25, 0.3);
}

Signal blowOff() {
  return bandPass(noise(0.6, 3), glide(4600, 2200, 0.5), 2.5) * strike(0.008, 0.11) * wobble(0.7, 0.3, 26);
}

// Rubber sticks and slips at a wavering rate.
Signal squeal(double hz, double scrub) {
  // The three rates are multiples of half a hertz, so the pitch swings cancel over the loop and
  // the tone ends on the phase it began with.
  const Curve wavering = [=](double time) {
    return hz + 34 * std::sin(kTau * 3.5 * time) + 22 * std::sin(kTau * 11 * time) + 30 * std::sin(kTau * 47.5 * time);
  };
  const Signal voice = tone(Sine, kLoopSeconds, wavering) * wobble(0.5, 0.12, 6.5) + hiss(hz * 1.3, 30) * 8;
  return overdriven(voice, 2) * 0.5 + hiss(hz * 2, 14) * 1.6 + hiss(600, 0.7) * scrub;
}

// The two notes complete 830 and 1042 cycles in the loop, so whatever overdriving mixes from them
// repeats with it too.
Signal horn() {
  const Signal reeds = tone(Saw, kLoopSeconds, 415) + tone(Saw, kLoopSeconds, 521);
  return looped(reeds, [](const Signal& twice) {
    return highPass(lowPass(overdriven(twice * 0.5 + bandPass(twice, 2100, 2) * 1.5, 2), 3800), 200);
  });
}

// Panels fold in a quick run of dull knocks.
Signal crumple(double seconds, uint32_t seed) {
  // Gaps average about 27 ms, so 0.35 seconds hold some thirteen knocks, each with its own seed
  // and fainter than the one before. The length follows the last knock, not `seconds`.
  Dice dice(seed);
  Signal folds;
  for (double time = 0; time < seconds; time += dice.between(0.008, 0.045), ++seed) {
    const double hz = dice.between(250, 1500);
    addAt(folds, time, burst(hz, 2, 0.02, seed) * 4 + clang(hz, 0.025, seed) * 0.5, 1 - time / seconds);
  }
  return folds;
}

// The shards join after the overdrive, so `glass` changes their loudness without altering the
// distortion of the impact.
Signal crash(double panelHz, double glass, uint32_t seed) {
  const Signal impact = thump(150, 48, 0.11) * 1.3 + burst(1100, 0.5, 0.07, seed) * 3 + clang(panelHz, 0.13, seed);
  const Signal shards = delayed(0.05, sparkle(0.75, 2800, 8500, seed) + burst(6000, 1, 0.12, seed));
  return inRoom(overdriven(impact + crumple(0.35, seed), 1.5) + shards * glass, 0.6, 0.25);
}

// The noise lasts seven decays, by which time the strike has fallen to about a thousandth and the
// cut can't be heard.
Signal explosion(double decay) {
  const Signal fire = lowPass(noise(decay * 7, 4), glide(3800, 160, decay * 3)) * strike(0.004, decay);
  return overdriven(fire * 2.5 + thump(130, 40, decay * 0.7), 1.6);
}

Signal nearMiss() {
  const Signal motor = lowPass(tone(Saw, 0.55, glide(230, 105, 0.4)), 700) * swell(0.1, 0.45, 0.55);
  return whoosh(0.6, 2600, 420) + whoosh(0.45, 700, 180) * 1.3 + motor * 0.14;
}

Signal helicopter() {
  constexpr double kBladesPerSecond = 13;
  Signal slaps;
  // Thirteen slaps a second make 26 in the loop. An even count keeps the loud and soft alternation
  // going across the seam, and folded carries the last slap's ringing over to the start.
  for (int blade = 0; blade < kBladesPerSecond * kLoopSeconds; ++blade) {
    const Signal slap = thump(150, 68, 0.02) + burst(520, 0.8, 0.018, uint32_t(blade)) * 4;
    addAt(slaps, blade / kBladesPerSecond, slap, blade % 2 ? 0.8 : 1);
  }
  const Signal turbine = tone(Sine, kLoopSeconds, wobble(2900, 12, 0.5)) * 0.012 + hiss(1700, 1) * 0.14;
  return folded(slaps, kLoopSeconds) + turbine + hiss(260, 1) * wobble(0.9, 0.5, kBladesPerSecond);
}

Signal loudspeaker(const Signal& signal) { return lowPass(highPass(signal, 500), 2600); }

// One full swing between 670 and 1330 Hz fills the loop.
Signal siren() { return looped(tone(Square, kLoopSeconds, wobble(1000, 330, 0.5)), loudspeaker); }

// Each whoop lasts 0.3 seconds, so the first ends at 0.45 and leaves a 20 ms gap before the
// second.
Signal violation() {
  const Signal whoop = loudspeaker(tone(Square, 0.3, glide(560, 1450, 0.24))) * swell(0.02, 0.06, 0.3) * 0.3;
  const Signal boards = thump(210, 80, 0.05) + crumple(0.16, 21);
  return inRoom(boards + delayed(0.15, whoop) + delayed(0.47, whoop), 0.6, 0.3);
}

Signal jammerFire() {
  const Signal charge = tone(Saw, 1, glide(1500, 240, 0.8)) * wobble(0.6, 0.4, 31) * strike(0.01, 0.16);
  return thump(220, 60, 0.06) + lowPass(charge, 3500) * 0.5 + whoosh(1.3, 2800, 600) * 1.8;
}

Signal jammerHit() {
  const Signal arcs = tone(Square, 1.2, wobble(120, 70, 23)) * bandPass(noise(1.2, 6), 3000, 1);
  const Signal dyingMotor = lowPass(tone(Saw, 1.3, glide(620, 45, 1.3)), 1500) * swell(0.05, 0.9, 1.3);
  return explosion(0.16) + arcs * strike(0.002, 0.2) * 1.4 + dyingMotor * 0.35;
}

}  // namespace

Recipes roadRecipes() {
  using enum Sound;
  // Layers of a continuous sound must all last kLoopSeconds, because a sum takes the longer length
  // and one long layer would move the seam.
  return {
      {GearShift1, -19, gearShift(240, 1)},
      {GearShift2, -19, gearShift(290, 5)},
      {GearShift3, -19, gearShift(205, 9)},
      {ExhaustPop1, -15, exhaustPops(2, 11)},
      {ExhaustPop2, -15, exhaustPops(3, 22)},
      {ExhaustPop3, -15, exhaustPops(5, 33)},
      {BlowOff, -20, blowOff()},
      {Nos, -19, hiss(130, 1) * wobble(5, 1.2, 19) + hiss(750, 0.8) * 1.3 + hiss(3400, 1.2) * 0.55 + hiss(1900, 25)},
      {Turbo, -22, tone(Sine, kLoopSeconds, wobble(3100, 14, 4.5)) * 0.12 + hiss(3600, 2)},
      {Brake, -16, hiss(2700, 40) * 3 + hiss(1100, 0.9) * wobble(0.8, 0.2, 14)},
      {Skid, -22, squeal(860, 1.8)},
      {TyreSqueal, -19, squeal(1040, 0.9)},
      {Horn, -17, horn()},
      {Crash1, -9, crash(190, 0.22, 101)},
      {Crash2, -9, crash(260, 0.08, 202)},
      {Crash3, -9, crash(145, 0.3, 303)},
      {Wreck, -9, explosion(0.3) + crash(170, 0.3, 404) * 0.7},
      {NearMiss, -14, nearMiss()},
      {Helicopter, -14, helicopter()},
      {Siren, -20, siren()},
      {Violation, -12, violation()},
      {JammerFire, -13, jammerFire()},
      {JammerHit, -9, jammerHit()},
  };
}

}  // namespace cc::synth
