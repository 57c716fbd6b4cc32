/*
 * Builds the result panel of a drag race, hidden, and leaves it to the finish line to show.
 * Nothing is read from the race while building: the verdict and the lines fetch their values and
 * play their sounds at the moment they are shown, then slide in. The lines go into the finish
 * line's list from top to bottom.
 */
#include "content/kit/ui.h"
#include "content/scenes/drag/drag_parts.h"
#include "content/sounds/sounds.h"
#include "core/player_handler.h"
#include "platform/audio/audio_source.h"
#include "platform/tween/tween_animation.h"

namespace cc {
namespace {

using namespace anchor;
using namespace theme;

// Slides in from the left whenever it is shown, after doing `onShown`.
void slideIn(Widget widget, std::function<void()> onShown) {
  // Read once, here, so the widget must already be in its place when slideIn is called. Later
  // slides start from this same spot, even if the last one was cut short.
  const vec3 home = widget->localPosition();
  const auto slide = [=](TweenAnimation&) {
    onShown();
    widget->setLocalPosition(home - vec3(500, 0, 0));
    return tween::moveLocal(widget, home, 0.3f).ease(Ease::OutBack);
  };
  widget->add<TweenAnimation>(slide)->playOnEnable = true;
}

void addVerdict(Widget side, FinishLine& finish, Ref<AudioSource> speaker) {
  const Widget verdict = side.group("Verdict", {520, 240}).at(0, 170);
  finish.TropyAnim = verdict.shine(360).at(-150, 0);
  finish.gold = sprites::goldTrophy();
  finish.silver = sprites::silverTrophy();
  finish.Trophy = verdict.image(finish.gold, 170).at(-150, 0);
  const Ref<Text> status = finish.status = verdict.heading("", 92).named("drag.verdict").outline().at(kLeft, {210, 0});
  slideIn(verdict, [status, speaker] {
    status->color = FinishLine::win ? kGold : kDanger;
    speaker->playOneShot(clip(FinishLine::win ? Sound::Win : Sound::Lose));
  });
}

std::string startGrade() {
  const QJ_PlayerHandler& player = *QJ_PlayerHandler::instance;
  // A perfect start wins if both flags are set; with neither it counts as missed.
  return player.perfectStart ? "PERFECT" : player.goodStart ? "GOOD" : "MISSED";
}

void addLines(Widget side, DragScene& scene, Ref<AudioSource> speaker) {
  const auto line = [&](std::string label, std::function<std::string()> value) {
    // The rows already listed set the place, so the list must start empty. The third line, row 2,
    // lies at y = -10 - 124 = -134, and moves left with the slant of the panels.
    const float row = float(scene.finish->lines.size());
    const Widget panel = side.panel({400, 54}).at(-20 - row * 62 * kSkew, -10 - row * 62).hidden();
    panel.label(std::move(label)).color(kCyan).at(kLeft, {28, 0});
    const Ref<Text> number = panel.number("", 32).at(anchor::kRight, {-28, 0});
    // Copies everything, as the callback runs long after `label` and `value` are gone.
    slideIn(panel, [=] {
      number->text = value();
      speaker->playOneShot(clip(Sound::LabelSlide));
    });
    scene.finish->lines.push_back(panel);
  };
  line("TIME", [race = scene.race] { return fmt::format("{:.2f} s", race->raceSeconds); });
  line("START", startGrade);
  line("PERFECT SHIFTS", [] { return std::to_string(QJ_PlayerHandler::instance->perfectShift); });
  line("GOOD SHIFTS", [] { return std::to_string(QJ_PlayerHandler::instance->goodShift); });
}

}  // namespace

void addDragFinishScreen(DragScene& scene) {
  const Widget side = Widget(scene.run.overlays).group("DragFinish", {520, 720}).at(kLeft, {kMargin, 0}).hidden();
  scene.finish->EndCanvas = side;
  scene.finish->nextRace = scene.run.nextRace;
  scene.finish->headingLabel = scene.run.headingLabel;
  const Ref<AudioSource> speaker = side->add<AudioSource>();
  addVerdict(side, *scene.finish, speaker);
  addLines(side, scene, speaker);
}

}  // namespace cc
