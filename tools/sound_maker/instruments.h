#pragma once

#include <string_view>

#include "synth.h"

namespace cc::synth {

// One note, held for `seconds`; it may ring on after that.
using Instrument = Signal (*)(double hz, double seconds);

Signal bell(double hz, double seconds);
Signal mallet(double hz, double seconds);
Signal pluck(double hz, double seconds);
Signal brass(double hz, double seconds);
Signal bass(double hz, double seconds);
Signal lead(double hz, double seconds);
Signal strings(double hz, double seconds);

// The frequency of a note such as "A4" or "G#5".
double noteHz(std::string_view note);
// Plays a score such as "C5 E5:3 - C4+E4+G4:4": a note or a chord lasts one step or the number after its colon, and
// a dash is a rest.
Signal play(Instrument instrument, double stepSeconds, std::string_view score);

// Struck things. Each has died away by its end.
Signal thump(double fromHz, double toHz, double decay);
Signal burst(double hz, double q, double decay, uint32_t seed);
Signal clang(double hz, double decay, uint32_t seed);
// Small bright pieces falling over `seconds`.
Signal sparkle(double seconds, double lowHz, double highHz, uint32_t seed);
Signal whoosh(double seconds, double fromHz, double toHz);

}  // namespace cc::synth
