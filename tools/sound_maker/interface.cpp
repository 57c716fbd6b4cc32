/*
 * Builds the sounds of menus, the garage and the shop out of very short knocks, clicks and sweeps.
 * tick is the common grain: tap lays it under mallet notes, and wrench and several recipes mix it
 * in. interfaceRecipes gives each sound its level, which main applies afterwards, so the gains
 * here matter only relative to one another.
 */
#include "instruments.h"
#include "recipes.h"

namespace cc::synth {
namespace {

using enum Wave;

Signal tick(double hz) { return thump(hz * 1.5, hz, 0.008) + burst(hz * 3, 1.5, 0.003, 1); }

Signal tap(std::string_view score) { return inRoom(play(mallet, 0.05, score) + tick(900) * 0.4, 0.25, 0.15); }

// An air wrench spins a wheel nut home.
Signal wrench() {
  Signal knocks;
  // Nine knocks 27 ms apart, the last at 0.216 s, so they end while the motor and the air still
  // sound.
  for (int knock = 0; knock < 9; ++knock) addAt(knocks, knock * 0.027, clang(820, 0.008, 4) + tick(300) * 0.6);
  return knocks + tone(Saw, 0.32, glide(700, 1500, 0.2)) * swell(0.03, 0.15, 0.32) * 0.06 + whoosh(0.35, 3000, 4500);
}

Signal till() {
  const Signal drawer = burst(1300, 1, 0.02, 2) * 1.5 + thump(260, 130, 0.02);
  return inRoom(drawer + delayed(0.07, play(bell, 0.07, "G6 C7:8") + sparkle(0.35, 3500, 7000, 5) * 0.25), 0.5, 0.25);
}

Signal denied() {
  const Signal buzz = lowPass(tone(Square, 0.12, noteHz("E3")), 1300) * swell(0.005, 0.04, 0.12);
  // The buzz lasts 0.12 s and repeats after 0.14, which leaves a 20 ms gap to part the two.
  return buzz + delayed(0.14, buzz);
}

}  // namespace

Recipes interfaceRecipes() {
  using enum Sound;
  // Counting's pattern is eight steps of 0.05 s, the 0.4 s that it is folded to; the two must
  // change together.
  return {
      {Click, -19, tap("A5")},
      {Back, -19, tap("E5 A4")},
      {Notice, -19, tap("E5 A5:3")},
      {PanelSlide, -22, whoosh(0.22, 700, 3000) + tick(660) * 0.12},
      {CameraJump, -22, whoosh(0.48, 1500, 320)},
      {RimChange, -20, wrench()},
      {UnlockStep, -17, inRoom(tick(400) + delayed(0.06, clang(610, 0.04, 6) + thump(220, 110, 0.03)), 0.4, 0.25)},
      {Stamp, -13, inRoom(thump(210, 62, 0.05) + burst(750, 0.7, 0.025, 4) * 3, 0.35, 0.25)},
      {Pop, -21, tone(Sine, 0.14, glide(420, 1150, 0.05)) * strike(0.003, 0.02)},
      {Denied, -20, denied()},
      {Counting, -24, folded(play(mallet, 0.05, "E6 G6 E6 G6 E6 G6 E6 G6"), 0.4)},
      {LabelSlide, -22, whoosh(0.18, 1100, 4200) + delayed(0.12, tick(520)) * 0.3},
      {Typewriter, -27, tick(1300) + burst(700, 1, 0.006, 5)},
      {WheelTick, -22, tick(760) + clang(1700, 0.007, 2) * 0.5},
      {CoinGet, -22, play(mallet, 0.03, "G6 C7:3")},
      {Purchase, -15, till()},
  };
}

}  // namespace cc::synth
