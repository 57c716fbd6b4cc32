/*
 * Turns notes and scores into samples, and makes the struck and blown noises that the recipes
 * share. play splits a score into words, has noteHz turn each name into a pitch, and mixes what
 * the instrument returns into one track. The struck instruments are sums of ping, while brass,
 * lead and strings stand on ensemble. Randomness comes from fixed seeds, so a sound comes out the
 * same on every run.
 */
#include "instruments.h"

#include <sstream>
#include <string>

namespace cc::synth {
namespace {

using enum Wave;

// After this many of its decay times a struck sound is 60 dB down.
constexpr double kRingOut = 7;

// The decay alone sets the length: 0.1 s rings for 0.7 s.
Signal ping(double hz, double decay) { return tone(Sine, decay * kRingOut, hz) * strike(0.0015, decay); }

// Saws a little out of tune with one another, which sounds wide and warm.
Signal ensemble(double hz, double seconds, double detune) {
  // Seeding by pitch gives a note the same starting phases each time it is played.
  Dice dice{uint32_t(hz * 1000)};
  Signal voices;
  // The uneven sides beat against the middle at different rates: at 440 Hz and a detune of 0.004,
  // 1.76 and 1.46 times a second.
  for (const double side : {-1.0, 0.0, 0.83}) {
    addAt(voices, 0, tone(Saw, seconds, hz * (1 + side * detune), dice.between(0, 1)), 1.0 / 3);
  }
  return voices;
}

}  // namespace

Signal bell(double hz, double seconds) {
  // A longer note rings longer instead of being held: 0.2 s gives a decay of 0.12 and 0.84 s of
  // sound. The higher partials die sooner.
  const double decay = 0.07 + seconds / 4;
  return ping(hz, decay) + ping(hz * 2, decay * 0.6) * 0.35 + ping(hz * 3.01, decay * 0.35) * 0.14 +
         ping(hz * 4.2, decay * 0.15) * 0.08;
}

Signal mallet(double hz, double seconds) {
  const double decay = 0.02 + seconds / 4;
  return ping(hz, decay) + ping(hz * 2, decay * 0.5) * 0.2 + ping(hz * 4, decay * 0.2) * 0.3;
}

Signal pluck(double hz, double seconds) {
  const double decay = 0.03 + seconds / 3, length = decay * kRingOut;
  const Signal string = tone(Saw, length, hz) * 0.6 + tone(Square, length, hz * 1.004) * 0.4;
  return lowPass(string, glide(hz * 10, hz * 1.5, decay * 2), 1.2) * strike(0.002, decay);
}

Signal brass(double hz, double seconds) {
  const double length = seconds + 0.08;
  // The cutoff is a multiple of the pitch, so high and low notes keep the same colour.
  const Curve brightness = [hz, blow = strike(0.04, 0.5)](double time) { return hz * (2 + 6 * blow(time)); };
  return lowPass(ensemble(hz, length, 0.004), brightness) * swell(0.012, length / 2, length);
}

Signal bass(double hz, double seconds) {
  const Signal growl = lowPass(tone(Saw, seconds, hz, 0.5), glide(1700, 330, 0.16), 1.3);
  return overdriven(growl + tone(Sine, seconds, hz) * 0.45, 1.3) * swell(0.004, 0.05, seconds);
}

Signal lead(double hz, double seconds) {
  const double length = seconds + 0.05;
  // A player lets the vibrato in only on long notes.
  const Curve sung = [hz, depth = swell(0.6, 0.1, length)](double time) {
    return hz * (1 + 0.007 * depth(time) * std::sin(kTau * 5.5 * time));
  };
  // Only the square follows the vibrato; the ensemble takes the plain pitch and holds steady
  // beneath it.
  const Signal reeds = tone(Square, length, sung) * 0.45 + ensemble(hz, length, 0.004) * 0.6;
  return lowPass(reeds, glide(hz * 6, hz * 3, 0.35), 0.9) * swell(0.012, 0.11, length) * glide(1, 0.7, 0.4);
}

Signal strings(double hz, double seconds) {
  const double length = seconds + 0.3;
  return ensemble(hz, length, 0.006) * swell(0.15, 0.4, length);
}

double noteHz(std::string_view note) {
  // A letter's position is its semitone above C, and the blanks stand for the black keys.
  constexpr std::string_view kSemitones = "C D EF G A B";
  constexpr int kConcertA = 4 * 12 + 9;
  // Expects a capital letter, perhaps a sharp, and one octave digit. "G#5" gives 60 + 7 + 1 = 68,
  // which is 11 above A4's 57, or about 831 Hz.
  const int semitone = (note.back() - '0') * 12 + int(kSemitones.find(note[0])) + (note[1] == '#');
  return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

Signal play(Instrument instrument, double stepSeconds, std::string_view score) {
  Signal track;
  double time = 0;
  std::istringstream words{std::string(score)};
  for (std::string word; words >> word;) {
    const size_t colon = word.find(':');
    const double seconds = stepSeconds * (colon == word.npos ? 1 : std::stoi(word.substr(colon + 1)));
    std::istringstream chord(word.substr(0, colon));
    // A dash ends the chord before anything is added, yet time still moves on below.
    for (std::string note; std::getline(chord, note, '+') && note != "-";) {
      addAt(track, time, instrument(noteHz(note), seconds));
    }
    // Time moves by the written length, so a ringing note overlaps the next. Rests at the end add
    // no samples, and an empty score gives an empty track.
    time += seconds;
  }
  return track;
}

Signal thump(double fromHz, double toHz, double decay) {
  // After one decay time only a twentieth of the drop is left: from 190 to 50 Hz, it has reached
  // 57.
  const Curve hz = [=](double time) { return toHz + (fromHz - toHz) * std::exp(-3 * time / decay); };
  return tone(Sine, decay * kRingOut, hz) * strike(0.001, decay);
}

Signal burst(double hz, double q, double decay, uint32_t seed) {
  return bandPass(noise(decay * kRingOut, seed), hz, q) * strike(0.0006, decay);
}

Signal clang(double hz, double decay, uint32_t seed) {
  Dice dice(seed);
  Signal metal;
  // Each mode lies 1.2 to 1.55 times above the last, which avoids a harmonic series and so sounds
  // like metal.
  for (int mode = 1; mode <= 7; ++mode, hz *= dice.between(1.2, 1.55)) {
    addAt(metal, 0, ping(hz, decay * dice.between(0.4, 1)), 0.4 / std::sqrt(mode));
  }
  return metal;
}

Signal sparkle(double seconds, double lowHz, double highHz, uint32_t seed) {
  Dice dice(seed);
  Signal pieces;
  // The gaps widen as it goes: at most 0.03 s at the start, 0.08 s by 0.6 s.
  for (double time = 0; time < seconds; time += dice.between(0.004, 0.03 + time / 12)) {
    // The draws stand in separate statements to fix their order; as arguments of one call they
    // could be taken in any order and change the sound.
    const double hz = dice.between(lowHz, highHz);
    const Signal piece = ping(hz, dice.between(0.008, 0.04));
    addAt(pieces, time, piece, dice.between(0.3, 1) * (1 - time / seconds));
  }
  return pieces;
}

Signal whoosh(double seconds, double fromHz, double toHz) {
  const Signal air = bandPass(noise(seconds, uint32_t(fromHz)), glide(fromHz, toHz, seconds), 1.6);
  return lowPass(air, 7000) * swell(seconds * 0.3, seconds * 0.7, seconds);
}

}  // namespace cc::synth
