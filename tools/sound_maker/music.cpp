/*
 * Composes the music from text patterns and renders it as one stereo loop. music walks the
 * sections of kSong; addSection adds the tunes and the transitions, and addBar the drums, bass and
 * chords. All of them mix into shared Tracks at absolute times in seconds. Filtering and ducking
 * follow once every section is in, then mixSide makes each channel from the same tracks.
 */
#include <array>

#include "instruments.h"
#include "recipes.h"

// Forty bars in A minor: groove, verse, chorus, a breather, and the chorus again, whose last chord leads back home.
namespace cc::synth {
namespace {

constexpr double kBeat = 0.48;  // 125 a minute
constexpr double kEighth = kBeat / 2;
constexpr double kSixteenth = kBeat / 4;
constexpr double kBar = kBeat * 4;
constexpr int kBarsPerSection = 8;

// The root feeds the bass; the four notes feed the strings and, by index, the arpeggio.
struct Chord {
  std::string_view root;
  std::array<std::string_view, 4> notes;
};

constexpr Chord kAm{"A1", {"A3", "C4", "E4", "A4"}};
// Neighbouring chords are voiced close together: from kAm to kF only E4 moves, to F4.
constexpr Chord kF{"F1", {"A3", "C4", "F4", "A4"}};
constexpr Chord kC{"C2", {"G3", "C4", "E4", "G4"}};
constexpr Chord kG{"G1", {"G3", "B3", "D4", "G4"}};
constexpr Chord kEm{"E2", {"G3", "B3", "E4", "G4"}};
constexpr Chord kDm{"D2", {"A3", "D4", "F4", "A4"}};
constexpr Chord kE{"E2", {"G#3", "B3", "E4", "G#4"}};

using Progression = std::array<Chord, kBarsPerSection>;
constexpr Progression kVerseChords = {kAm, kF, kC, kG, kAm, kF, kC, kG};
// Both choruses close on kE and are followed by kAm, in the breather and in the opening groove
// when the loop comes round.
constexpr Progression kChorusChords = {kF, kG, kEm, kAm, kF, kG, kC, kE};
constexpr Progression kBreatherChords = {kAm, kEm, kF, kC, kDm, kAm, kF, kG};

// In eighths; two spaces part the bars.
constexpr std::string_view kAnswers = "-:8 -:8 -:8 -:4 B5 D6 B5 G5  A5:8 -:8 -:8 -:4 G5 A5 B5 D6";
// Each bar must add up to eight, as 3+1+2+2 does in the first. play ignores the double spaces, so
// a bar that is short or long shifts all that follows.
constexpr std::string_view kVerse =
    "E5:3 D5 C5:2 A4:2  C5:3 D5 C5:2 - A4  G4:2 C5 E5:3 D5 C5  D5:6 -:2 "
    "E5:3 D5 C5:2 E5:2  A5:3 G5 F5:2 E5 C5  E5:3 D5 C5:2 G4:2  B4:3 C5 D5:2 -:2";
constexpr std::string_view kChorus =
    "A5:3 G5:3 F5 E5  D5:3 E5:3 G5:2  G5:3 E5:3 D5 B4  C5:3 D5 E5:3 - "
    "A5:3 G5:3 A5:2  B5:3 A5:3 G5:2  G5:3 E5:3 C5 D5  E5:4 B4:2 G#4:2";
constexpr std::string_view kChorusHarmony =
    "C5:3 C5:3 A4:2  B4:3 B4:3 D5:2  B4:6 G4:2  A4:4 C5:3 - "
    "F5:3 E5:3 F5:2  G5:3 D5:3 D5:2  E5:3 C5:3 G4:2  G#4:4 E4:4";
constexpr std::string_view kBreather =
    "E5:3 A5:3 C6:2  B5:6 G5:2  A5:3 C6:3 A5:2  G5:6 E5:2  F5:3 A5:3 D6:2  C6:6 E5:2  F5:3 A5:3 C6:2  B5:4 D6:4";

// A bar in sixteenths: X is a full stroke and x a light one. In the bass, o is the octave.
struct Groove {
  // Sixteen characters to a bar, with a dot for no stroke; an empty pattern plays nothing.
  std::string_view kick, snare, hat, openHat, bass;
};

constexpr Groove kCruise{"X...X...X...X...", "....X.......X...", "x.X.x.X.x.X.x.Xx", "", "X.X.X.X.X.X.X.o."};
constexpr Groove kDrive{"X...X...X...X...", "....X.......X..x", "Xx.xXx.xXx.xXx.x", "..X...X...X...X.",
                        "X.o.X.o.X.o.X.oX"};
constexpr Groove kHalfTime{"X.........x.....", "........x.......", "x.x.x.x.x.x.x.x.", "", "X.........X...o."};
constexpr std::string_view kSnareFill = "....X...x.xxXxXX";

// An empty tune is silent, and an empty lead also brings the bells forward.
struct Section {
  Progression chords;
  Groove groove;
  std::string_view lead, harmony, bells;
  double brightness;  // where the chords' filter stands by the section's end
};

constexpr Section kSong[] = {
    {kVerseChords, kCruise, "", "", kAnswers, 1700},
    {kVerseChords, kCruise, kVerse, "", "", 2300},
    {kChorusChords, kDrive, kChorus, "", "", 1900},
    {kBreatherChords, kHalfTime, "", "", kBreather, 3200},
    {kChorusChords, kDrive, kChorus, kChorusHarmony, kChorus, 2000},
};
// Eight bars of 1.92 s make 15.36 s, and the five sections 76.8 s.
constexpr double kSectionSeconds = kBarsPerSection * kBar;
constexpr double kSongSeconds = std::size(kSong) * kSectionSeconds;

// Each drum is rendered once and mixed in at every stroke. The noise seeds differ so that layers
// do not repeat the same hiss.
struct Kit {
  Signal kick = overdriven(thump(190, 50, 0.075), 1.6) + burst(3000, 1, 0.004, 1) * 0.4;
  Signal snare = inRoom(thump(280, 185, 0.035) * 0.6 + burst(2600, 0.5, 0.055, 2) * 1.5, 0.9, 0.6);
  Signal hat = burst(9500, 1.2, 0.016, 3);
  Signal openHat = burst(8500, 1.2, 0.06, 4);
  Signal cymbal = burst(7000, 0.6, 0.55, 5);
};

// Kept apart because the mix gives them different gains, delays and filters, and ducks only the
// bass and the chords.
struct Tracks {
  Signal drums, hats, bass, chords, arpeggio, melody;
};

void addStrokes(Signal& track, double start, std::string_view pattern, const Signal& drum, double gain) {
  for (size_t step = 0; step < pattern.size(); ++step) {
    if (pattern[step] != '.') addAt(track, start + step * kSixteenth, drum, pattern[step] == 'X' ? gain : gain * 0.45);
  }
}

void addBassLine(Signal& track, double start, std::string_view pattern, double rootHz) {
  for (size_t step = 0; step < pattern.size();) {
    // A bass note holds until the next stroke or the bar's end: "X.........X...o." gives 10, 4 and
    // 2 sixteenths. The pattern must open with a stroke, since step 0 is played whatever stands
    // there.
    const size_t next = std::min(pattern.find_first_not_of('.', step + 1), pattern.size());
    addAt(track, start + step * kSixteenth, bass(rootHz * (pattern[step] == 'o' ? 2 : 1), (next - step) * kSixteenth));
    step = next;
  }
}

void addBar(Tracks& tracks, const Kit& kit, double start, const Chord& chord, const Groove& groove) {
  // Indices into the chord's four notes, one for each sixteenth of the bar.
  constexpr int kArpeggio[] = {0, 2, 3, 1, 2, 3, 0, 2, 3, 1, 2, 3, 0, 3, 2, 1};
  addStrokes(tracks.drums, start, groove.kick, kit.kick, 1);
  addStrokes(tracks.drums, start, groove.snare, kit.snare, 0.8);
  addStrokes(tracks.hats, start, groove.hat, kit.hat, 1);
  addStrokes(tracks.hats, start, groove.openHat, kit.openHat, 0.8);
  addBassLine(tracks.bass, start, groove.bass, noteHz(chord.root));
  for (const auto note : chord.notes) addAt(tracks.chords, start, strings(noteHz(note), kBar));
  for (size_t step = 0; step < std::size(kArpeggio); ++step) {
    // Accents on every third step cut across the four-step beat and start afresh with each bar.
    const double accent = step % 3 == 0 ? 1 : 0.6;
    addAt(tracks.arpeggio, start + step * kSixteenth, pluck(noteHz(chord.notes[kArpeggio[step]]), kSixteenth), accent);
  }
}

void addSection(Tracks& tracks, const Kit& kit, double start, const Section& section) {
  for (int bar = 0; bar < kBarsPerSection; ++bar) {
    // A copy, so that the fill replaces the snare in the last bar alone.
    Groove groove = section.groove;
    if (bar == kBarsPerSection - 1) groove.snare = kSnareFill;
    addBar(tracks, kit, start + bar * kBar, section.chords[bar], groove);
  }
  // The swell spends 97% of the bar rising, so it peaks just before the next section's cymbal.
  const Signal riser = bandPass(noise(kBar, 6), glide(700, 7000, kBar), 1.5) * swell(kBar * 0.97, kBar * 0.03, kBar);
  addAt(tracks.hats, start, kit.cymbal, 0.8);
  addAt(tracks.hats, start + kSectionSeconds - kBar, riser, 0.6);
  addAt(tracks.melody, start, play(lead, kEighth, section.lead));
  addAt(tracks.melody, start, play(lead, kEighth, section.harmony), 0.5);
  // Bells carry the tune when there is no lead and only colour it when there is.
  addAt(tracks.melody, start, play(bell, kEighth, section.bells), section.lead.empty() ? 0.8 : 0.3);
}

double chordBrightness(double time) {
  double section = 0;
  const double progress = std::modf(time / kSectionSeconds, &section);
  const auto endOf = [](double index) { return kSong[size_t(index) % std::size(kSong)].brightness; };
  // Glides from the previous section's brightness to this one's: at 23.04 s, halfway through the
  // second, it is 2000, between 1700 and 2300. Adding the size less one steps back without going
  // below zero, so the first section starts from the last one's value and the loop joins.
  return std::lerp(endOf(section + std::size(kSong) - 1), endOf(section), progress);
}

// The held sounds duck under every beat, which leaves room for the kick and makes the track breathe.
double ducking(double time) {
  const double sinceBeat = std::fmod(time, kBeat) / kBeat;
  // The gain falls over the first 2% of the beat, about 10 ms, instead of jumping, which would
  // click. It reaches roughly 0.48 there and is back to 0.93 by the half beat.
  return 1 - 0.55 * std::min(sinceBeat * 50, 1.0) * std::pow(1 - sinceBeat, 3);
}

// The two sides differ in their echoes, their room, and how late the chords and the hats reach them.
struct Side {
  double echo, room, chordDelay, hats, arpeggio;
};

Signal mixSide(const Tracks& tracks, const Side& side) {
  Signal tuneful = tracks.melody * 0.3 + tracks.arpeggio * side.arpeggio;
  // Two more bars of silence give the echoes room to ring past the song's end.
  tuneful.resize(sampleCount(kSongSeconds + 2 * kBar));
  const Signal echoes = delayed(side.echo, comb(lowPass(tuneful, 2600), side.echo, 0.35));
  const Signal airy = tuneful + echoes * 0.3 + delayed(side.chordDelay, tracks.chords) * 0.17;
  const Signal rhythm = tracks.drums * 0.46 + tracks.hats * side.hats + tracks.bass * 0.24;
  // Only the tuneful part goes to the reverberation; drums and bass stay out of it and keep their
  // punch.
  const Signal mix = highPass(rhythm + airy + reverberation(airy, 1.8, side.room) * 0.3, 30);
  // Folding comes before the overdrive, so the overdrive shapes the tail and the opening as one
  // sum.
  return overdriven(folded(mix, kSongSeconds), 0.8);
}

Signal music() {
  const Kit kit;
  Tracks tracks;
  for (size_t i = 0; i < std::size(kSong); ++i) addSection(tracks, kit, i * kSectionSeconds, kSong[i]);
  // Both curves read time from the start of the song, so they must run on whole tracks, not on
  // single sections.
  tracks.chords = lowPass(tracks.chords, Curve(chordBrightness)) * Curve(ducking);
  tracks.bass = tracks.bass * Curve(ducking);

  // The left echoes after three sixteenths, 0.36 s, and the right after a full beat, 0.48 s.
  const Signal left = mixSide(tracks, {3 * kSixteenth, 1, 0, 0.16, 0.17});
  const Signal right = mixSide(tracks, {kBeat, 1.07, 0.017, 0.23, 0.11});
  Signal stereo;
  // Samples alternate left and right. Both sides are folded to the same length, which lets the
  // left one's size serve for both.
  for (size_t i = 0; i < left.size(); ++i) stereo.insert(stereo.end(), {left[i], right[i]});
  return stereo;
}

}  // namespace

// The 2 is the channel count; main levels both channels with one gain, which keeps their balance.
Recipes musicRecipes() { return {{Sound::Music, -14, music(), 2}}; }

}  // namespace cc::synth
