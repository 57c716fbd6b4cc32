/*
 * Builds what is seen before a drag race starts: the plate that compares the two cars, the
 * countdown, and a black-out. The race receives all three and decides when they appear. A single
 * clip lights the lamps on the screen and those of the gantry, so the two can't drift apart.
 */
#include "content/kit/ui.h"
#include "content/scenes/drag/drag_parts.h"
#include "content/sounds/sounds.h"
#include "core/car/car_controller.h"
#include "modes/drag/drag_progress.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/animator.h"
#include "platform/tween/tween.h"

namespace cc {
namespace {

using namespace anchor;
using namespace theme;

constexpr float kGreenSeconds = 0.35f;
const Color kUnlit = rgb(0x2A3350);

std::string raceTitle() {
  switch (drag::category()) {
    case drag::Category::Beginner: return "BEGINNER";
    case drag::Category::Expert: return "EXPERT";
    case drag::Category::Pro: return "PRO";
    // Any other category is titled by its career level. The title is made once, when the plate is
    // built.
    default: return fmt::format("RACE {}", drag::careerLevel());
  }
}

void addContender(Widget window, float x, Color color, Ref<DragRace> race, Ref<WVB_CarControllerV3> DragRace::*which) {
  const Widget panel = window.panel({320, 68}).at(x, 0);
  panel.image(sprites::slant(), {18, 68}).color(color).at(kLeft);
  const Ref<Text> name = panel.heading("", 30).at(kLeft, {32, 12}).width(260);
  const Ref<Text> figures = panel.caption("", color).at(kLeft, {28, -18}).width(260);
  panel->add<Staging>([=](float) {
    // The cars are looked up through the race at each run, not when the panel is built, so the
    // panel follows a change of car. Both must be set by the time the window is shown.
    const WVB_CarControllerV3& car = *((*race).*which);
    name->text = car.object()->name;
    figures->text = fmt::format("{:.0f} KM/H     {:.0f} TORQUE", car.maxspeed, car.engineTorque);
  });
}

void addVersus(Widget hud, Ref<DragRace> race) {
  const Widget window = hud.group("Versus", {820, 68}).at(kTop, {0, -16});
  race->statsWindow = window;
  addContender(window, -250, kCyan, race, &DragRace::PlayerCar);
  addContender(window, 250, kOrange, race, &DragRace::enemCar);
  const Widget plate = window.image(sprites::plate(Style::Primary), {176, 68});
  plate.caption(raceTitle(), kOnGold).at(4, 19);
  plate.heading("VS", 38).color(kOnGold).at(-2, -10);
}

// It hides the cars' jump to the line.
Ref<Object> buildBlackOut(Widget overlays) {
  const Ref<Image> cover = overlays.image({}, vec2(0)).named("BlackOut").stretch().color(Color(0)).hidden();
  Animator& animator = *cover->object()->add<Animator>();
  animator.defaultState = "blink";
  // Fully black from 0.25 s to 0.5 s, which is the time in which the cars can be moved unseen.
  animator.states["blink"] = {
      .length = 0.9f,
      .tracks = {{{{{0, 0}, {0.25f, 1}, {0.5f, 1}, {0.9f, 0}}}, [cover](float alpha) { cover->setAlpha(alpha); }}},
      .events = {{0.9f, [cover] { cover->setEnabled(false); }}}};
  return cover->object();
}

// The gantry's lights, repeated large on the screen.
Ref<Object> buildCountdown(Widget hud, const StartLights& gantry) {
  const Widget counter = hud.group("Counter", {380, 96}).at(kTop, {0, -134});
  const Widget tree = counter.panel({380, 96});
  const Ref<AudioSource> speaker = counter->add<AudioSource>();
  AnimationClip countdown{.length = DragRace::kCountdownSeconds};
  const int reds = int(gantry.red.size());
  // Goes one past the reds: the last lamp is the green GO.
  for (int lamp = 0; lamp <= reds; ++lamp) {
    const bool go = lamp == reds;
    const Color color = go ? kGreen : kDanger;
    // Centres the row: with three reds the four lamps stand at -126, -42, 42 and 126.
    const Widget socket = tree.image(sprites::disc(), 72).color(kUnlit).at(84 * (float(lamp) - float(reds) / 2), 0);
    const Widget lit = socket.image(sprites::glow(), 170).color(color).additive().hidden();
    lit.image(sprites::disc(), 72).color(color);
    lit.heading(go ? "GO" : std::to_string(reds - lamp), go ? 36 : 48).color(go ? kInk : kWhite).at(-2, 0);
    // The lamps light a second apart and end with GO at the clip's last moment. With three reds
    // they come 3, 2, 1 and 0 seconds before the end, and the reds are labelled 3, 2, 1; so the
    // countdown must last at least as many seconds as there are reds. The copied gantry keeps its
    // lights at hand after this function returns.
    countdown.events.push_back({DragRace::kCountdownSeconds - float(reds - lamp), [=] {
                                  lit->setActive(true);
                                  (go ? gantry.green : gantry.red[lamp])->setActive(true);
                                  speaker->playOneShot(clip(go ? Sound::CountdownGo : Sound::CountdownBeep));
                                }});
  }
  // Falls at the same moment as GO. It moves the tree inside its counter, so the counter's own
  // place stays as it was set.
  countdown.events.push_back({countdown.length, [tree, gantry] {
                                for (const Ref<Object>& red : gantry.red) red->setActive(false);
                                // Up and out of the way of the start's grade, which shows at once.
                                tween::moveLocal(tree, tween::kY, 260, kGreenSeconds).ease(Ease::OutCubic);
                              }});
  Animator& animator = *counter->add<Animator>();
  // Names the state and makes it the default in one go.
  animator.states[animator.defaultState = "countdown"] = countdown;
  return counter;
}

}  // namespace

void addDragStartScreens(DragScene& scene) {
  addVersus(Widget(scene.hud), scene.race);
  scene.race->Counter = buildCountdown(Widget(scene.hud), scene.lights);
  scene.race->blackOutScreen = buildBlackOut(Widget(scene.run.overlays));
}

}  // namespace cc
