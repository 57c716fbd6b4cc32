/*
 * Builds the display of a level and hands its widgets to the components that drive it:
 * Mode_Challenges, FuelStats and CrashStats. The helpers create labels, animators and sounds and
 * store them in public fields of those components, which then fill in texts and show or hide
 * chips. addLevelHud sets the order: scene.mode must exist before the call, and addCrashRows must
 * run before addCrashText, which needs the CrashStats it creates. The goal and counters go on the
 * run's objective area, the crash text and intro on its overlays.
 */
#include "content/kit/ui.h"
#include "content/scenes/run_levels.h"
#include "content/sounds/sounds.h"
#include "core/player_handler.h"
#include "modes/challenges.h"
#include "modes/crash_stats.h"
#include "modes/fuel_stats.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/animator.h"

namespace cc {
namespace {

using namespace anchor;
using namespace theme;

constexpr float kIntroSeconds = 5;  // then the countdown begins
constexpr float kCounterHeight = 42;
// Used for the end of the curve, the length of the state and the event that hides the text, so the
// three stay in step.
constexpr float kCrashTextSeconds = 1.6f;

// Swells to 1.45 within 0.08 s and is back at 1 by 0.3 s. It starts and ends at 1, so the label
// rests at its natural size.
Curve popCurve() { return {{{0, 1}, {0.08f, 1.45f}, {0.3f, 1}}, Curve::Shape::Smooth}; }

// The scale goes to the widget that holds the Animator, so pass the label alone and not its chip.
// The state is known by its name, PopAnim, which must match whatever plays it.
void addPop(Widget widget) {
  widget->add<Animator>()->states["PopAnim"] = {
      .length = 0.3f, .tracks = {{popCurve(), [widget](float scale) { widget->setLocalScale(vec3(scale)); }}}};
}

// A counter on a chip of its own, which shows and hides with it.
Widget counter(Widget row, std::string name, char32_t glyph, Color color, float width) {
  // Only the glyph is added here, on the left; callers put their numbers on the right of the
  // returned chip.
  const Widget chip = row.panel({width, kCounterHeight}).named(name);
  chip.icon(glyph, 26).color(color).at(kLeft, {14, 0});
  return chip;
}

// Both texts start empty and are left for the mode to fill. They begin 60 in and are 460 wide,
// which leaves 20 free at the right of the 540 card.
void addGoal(Widget area, Mode_Challenges& mode) {
  const Widget card = area.card({540, 60}, kGold).named("LevelGoal").at(kTop, {0, -62});
  card.icon(icon::kFlag, 30).color(kGold).at(kLeft, {18, 0});
  mode.desc = card.heading("", 24).named("level.goal").at(kLeft, {60, 10}).width(460).align(Text::Align::Left);
  mode.des02 = card.label("", 17).named("level.hint").color(kMuted).at(kLeft, {60, -15}).width(460);
  mode.des02->align = Text::Align::Left;
}

void addChallengeCounters(Widget row, Mode_Challenges& mode) {
  const Widget stars = counter(row, "LevelStars", icon::kStar, kGold, 130);
  // The count ends 58 from the right edge, and the smaller total takes the space after it.
  mode.starsCollectedLabel = stars.number("0", 26).named("level.stars").at(anchor::kRight, {-58, 0}).width(40);
  mode.starsCollectedTotal =
      stars.number("", 20).named("level.stars.total").color(kMuted).at(anchor::kRight, {-14, -2});
  // Only the count pops; the total and the glyph stand still.
  addPop(Widget(mode.starsCollectedLabel->object()));

  const Widget calls = counter(row, "LevelCloseCalls", icon::kBolt, kCyan, 130);
  mode.closeCallLabel = calls.number("0", 26).named("level.closecalls").at(anchor::kRight, {-58, 0}).width(40);
  mode.closeCallTotal =
      calls.number("", 20).named("level.closecalls.total").color(kMuted).at(anchor::kRight, {-14, -2});
  addPop(Widget(mode.closeCallLabel->object()));

  const Widget clock = counter(row, "LevelTimer", icon::kTimer, kWhite, 140);
  const Widget time = clock.number("00:00", 26).named("level.timer").at(anchor::kRight, {-16, 0}).width(84);
  mode.timerLabel = time;
  const auto throb = [time](float scale) { time->setLocalScale(vec3(scale)); };
  mode.timerAnimator = time->add<Animator>();
  // Starts and ends at scale 1, so the loop has no jump where it repeats every 0.8 s.
  mode.timerAnimator->states["TimePingPong"] = {
      .length = 0.8f, .loop = true, .tracks = {{{{{0, 1}, {0.4f, 1.25f}, {0.8f, 1}}, Curve::Shape::Smooth}, throb}}};
  mode.timerSound = time->add<AudioSource>();
  mode.timerSound->clip = clip(Sound::TimerWarning);
  // Loops like the throb, so once started it sounds until something stops it.
  mode.timerSound->loop = true;

  const Widget score = counter(row, "LevelScore", icon::kTarget, kOrange, 200);
  mode.scoreLabel = score.number("", 24).named("level.score").at(anchor::kRight, {-16, 0}).width(150);

  const Widget stretch = counter(row, "LevelStretch", icon::kRoad, kCyan, 200);
  mode.stretchLabel = stretch.number("", 24).named("level.stretch").at(anchor::kRight, {-16, 0}).width(150);
}

void addFuelGauge(Widget row, LevelScene& scene) {
  const Widget chip = counter(row, "LevelFuel", icon::kFuel, kGreen, 250);
  scene.fuel = chip->add<FuelStats>();
  FuelStats& fuel = *scene.fuel;
  // The bar covers 50 to 170 of the 250 chip and the text starts at 176, so widening either one
  // makes them touch.
  fuel.fuelBg = chip.bar({120, 14}, kDanger, kGreen).at(kLeft, {50, 0});
  fuel.fuelText = chip.number("100%", 22).named("level.fuel").at(anchor::kRight, {-14, 0}).width(60);
}

void addCrashRows(Widget row, LevelScene& scene) {
  const Widget rows = row.row(10);
  scene.crash = rows->add<CrashStats>();
  CrashStats& crash = *scene.crash;
  crash.crash = rows->add<AudioSource>();  // beside the rows, which stay on for the whole level
  crash.crash->clip = clip(Sound::Wreck);
  // title sets the number of rows, and totalCount is indexed alongside it, so it must have at
  // least as many entries.
  for (size_t i = 0; i < crash.title.size(); ++i) {
    const Widget chip = counter(rows, fmt::format("LevelTargets{}", i), icon::kCar, kDanger, 200);
    crash.title[i] = chip.label("", 18).named(fmt::format("level.target.{}", i)).at(kLeft, {46, 0}).width(96);
    crash.title[i]->align = Text::Align::Left;
    crash.totalCount[i] = chip.number("", 24).named(fmt::format("level.count.{}", i)).at(anchor::kRight, {-14, 0});
  }
}

void addCrashText(Widget overlays, CrashStats& crash) {
  const Widget text = overlays.heading("", 44).named("level.destroyed").color(kGold).outline().at(0, 150).hidden();
  crash.crashText = text;
  // Springs past full size and settles at 0.24 s, then holds 1 until the text is hidden at 1.6 s.
  const Curve spring{{{0, 0.3f}, {0.12f, 1.15f}, {0.24f, 1}, {kCrashTextSeconds, 1}}, Curve::Shape::Smooth};
  const auto animator = text->add<Animator>();
  // The text starts hidden and its one state ends by switching it off again, so whoever shows it
  // need not hide it.
  animator->defaultState = "Pop";
  animator->states["Pop"] = {.length = kCrashTextSeconds,
                             .tracks = {{spring, [text](float scale) { text->setLocalScale(vec3(scale)); }}},
                             .events = {{kCrashTextSeconds, [text] { text->setActive(false); }}}};
}

// The objective, large, while the car waits at the start.
void addIntro(Widget overlays, Mode_Challenges& mode) {
  const Widget card = overlays.card({760, 170}, kGold).named("LevelIntro").at(0, 40).hidden();
  mode.challengeDescriptionContainer = card;
  card.image(sprites::token(icon::kFlag, kGold), 110).at(kLeft, {34, 0});
  mode.levelTitleLabel = card.label("", 22).named("intro.level").color(kCyan).at(kTopLeft, {186, -34});
  mode.levelTitleLabel->align = Text::Align::Left;
  mode.challengeDesText =
      card.heading("", 34).named("intro.objective").wrap({540, 96}).at(kTopLeft, {184, -62}).align(Text::Align::Left);
  const auto animator = card->add<Animator>();
  animator->defaultState = "Show";
  // Has no tracks: the state serves as a timer that takes the card away after kIntroSeconds.
  animator->states["Show"] = {.length = kIntroSeconds, .events = {{kIntroSeconds, [card] { card->setActive(false); }}}};
  const auto speaker = card->add<AudioSource>();
  speaker->clip = clip(Sound::Notice);
  // Ties the notice sound to the card being shown, so nothing has to play it separately.
  speaker->playOnEnable = true;
}

}  // namespace

void addLevelHud(LevelScene& scene) {
  const Widget area(scene.run.objective);
  Mode_Challenges& mode = *scene.mode;
  addGoal(area, mode);
  const Widget row = area.row(10).at(kTop, {0, -130});
  // A row inside the row, so that mode.bg can switch the challenge counters as one group and leave
  // the fuel gauge and crash rows alone.
  const Widget counters = row.row(10);
  mode.bg = counters;
  addChallengeCounters(counters, mode);
  addFuelGauge(row, scene);
  addCrashRows(row, scene);
  addCrashText(Widget(scene.run.overlays), *scene.crash);
  addIntro(Widget(scene.run.overlays), mode);
  // These two labels belong to the run and are only lent to the mode, so nothing new is created
  // for them.
  mode.headingLabel = scene.run.headingLabel;
  mode.reasonLabel = scene.run.resultsNote;
}

}  // namespace cc
