/*
 * Builds the pick-up, countdown and result sounds from written scores, tones and noise.
 * chimeRecipes pairs each sound with a level and its samples, and calls the helpers above it for
 * the more involved ones. Signals combine as values: adding mixes two, multiplying scales or
 * shapes one, and delayed moves one later.
 */
#include "instruments.h"
#include "recipes.h"

// The tunes keep to the music's key, A minor or C major, so that they never clash with it.
namespace cc::synth {
namespace {

using enum Wave;

// The room is added once to the whole tune, so overlapping notes share one reverberation.
Signal chime(Instrument instrument, double stepSeconds, std::string_view score) {
  return inRoom(play(instrument, stepSeconds, score), 0.7, 0.35);
}

Signal glitter(double seconds) { return sparkle(seconds, 4000, 8500, 7) * 0.12; }

Signal beep(double hz, double seconds) {
  // The filter at four times the pitch keeps the square's third harmonic and weakens those from
  // the fifth up: for 440 Hz it stands at 1760, between 1320 and 2200.
  return (tone(Sine, seconds, hz) + lowPass(tone(Square, seconds, hz), hz * 4) * 0.4) *
         swell(0.004, seconds / 2, seconds);
}

Signal gulps() {
  Signal liquid;
  for (int gulp = 0; gulp < 3; ++gulp) {
    // The three gulps start from 260, 330 and 400 Hz, and each slides up to 2.4 times its start.
    const double hz = 260 + 70 * gulp;
    addAt(liquid, gulp * 0.085, tone(Sine, 0.2, glide(hz, hz * 2.4, 0.09)) * strike(0.008, 0.028));
  }
  return liquid;
}

Signal ghost() {
  // The vibrato is a share of the gliding pitch, so it widens with it: about 15 Hz either way at
  // 440 and 31 at 880.
  const Curve wail = [rise = glide(440, 880, 0.4)](double time) {
    return rise(time) * (1 + 0.035 * std::sin(kTau * 7 * time));
  };
  return inRoom(tone(Sine, 0.8, wail) * swell(0.08, 0.55, 0.8) + whoosh(0.8, 900, 3000), 1.2, 0.8);
}

Signal magnet() {
  const Signal hum = lowPass(tone(Saw, 0.5, glide(110, 330, 0.35)), glide(500, 3200, 0.4), 4);
  return hum * wobble(0.6, 0.4, 22) * swell(0.02, 0.25, 0.5) + delayed(0.22, chime(bell, 0.08, "E5 B5:4")) * 0.7;
}

Signal win() {
  // The last chord falls on step 11 (1+1+1+3+1+2+2), and 11 steps of 0.11 s make the 1.21 s by
  // which the glitter, thump and crash are delayed. A change to the score or the step must change
  // that delay too.
  return chime(brass, 0.11, "G4 C5 E5 C4+E5+G5:3 E5 F4+C5+A5:2 G4+D5+B5:2 C3+C4+G4+E5+C6:10") +
         delayed(1.21, glitter(1) + thump(140, 55, 0.12) + burst(7000, 0.7, 0.25, 1) * 0.4);
}

}  // namespace

// The second figure is a loudness in decibels to which main scales the finished samples, so gains
// inside a recipe only balance its parts. At -20 the loudest 50 ms average 0.1 of full scale, or
// less where the peak limit comes first.
Recipes chimeRecipes() {
  using enum Sound;
  return {
      {PickGoldCoin, -18, chime(bell, 0.05, "C6 G6:2")},
      {PickSilverCoin, -16, chime(bell, 0.05, "E6 A6 E7:5") + glitter(0.3)},
      {PickNos, -15, chime(pluck, 0.05, "A4 E5 A5:5") + whoosh(0.45, 900, 5200) * 1.2},
      {PickGoldenNos, -14, chime(pluck, 0.05, "A4 E5 A5 C6 E6:6") + whoosh(0.6, 900, 6000) + glitter(0.7)},
      {PickCard, -15, burst(3000, 1, 0.015, 1) + delayed(0.03, chime(bell, 0.08, "G5 D6 B5+G6:6"))},
      {PickFuel, -15, gulps() + delayed(0.26, chime(bell, 0.1, "C6:3")) * 0.6},
      {PickHealth, -15, chime(mallet, 0.08, "C5 E5 G5 E5+C6:7")},
      {PickFireBoost, -12, chime(brass, 0.09, "A3+E4 A3+E4+A4:7") + whoosh(0.9, 250, 2600) * 3 + thump(160, 50, 0.1)},
      {PickGhost, -15, ghost()},
      {PickShield, -14, chime(brass, 0.1, "C4+G4 G4+C5+G5:5") + inRoom(clang(784, 0.16, 3), 0.7, 0.4) * 0.8},
      {PickMagnet, -15, magnet()},
      {PickMagicBox, -15, chime(bell, 0.045, "C5 D5 E5 G5 A5 C6 D6 E6 G6:8") + glitter(0.9)},
      {PickSurprise, -15, chime(mallet, 0.06, "G5 C5 A5 D5 C6 - E6+G6:6")},
      {PickStar, -15, chime(bell, 0.06, "G5 C6 E6 G6+C7:8") + glitter(0.6)},
      {CountdownBeep, -15, inRoom(beep(noteHz("A4"), 0.2), 0.4, 0.2)},
      {CountdownGo, -13, inRoom(beep(noteHz("A5"), 0.7) + beep(noteHz("E5"), 0.7) * 0.5, 0.6, 0.3)},
      {TimerWarning, -21, folded(play(mallet, 0.125, "B5 -:3 E5"), 1)},
      {PitEntry, -13, chime(brass, 0.1, "C5 E5 G5 C4+G4+E5+C6:7") + burst(1500, 0.6, 0.03, 2) * 2 + glitter(1.1)},
      {Win, -12, win()},
      {Lose, -14, chime(brass, 0.14, "A3+E4+C5:2 G3+D4+B4:2 F3+C4+A4:2 E3+B3+G#4:3 A2+E3+C4+A4:8")},
      {Reward, -14, chime(bell, 0.07, "C5 G5 C6 E6 C6+G6:9") + chime(brass, 0.07, "-:4 C4+G4+E5:9") + glitter(1)},
      {LevelUp, -13, chime(pluck, 0.06, "C4 G4 C5 E5 G5 C6") + chime(brass, 0.12, "-:3 F4+C5+A5 G4+D5+B5 C4+E5+C6:7")},
  };
}

}  // namespace cc::synth
