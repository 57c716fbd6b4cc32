/*
 * Builds the panels that appear over the road during a run, all hidden at first, and hands them to
 * the options handler. Word, season and surprise hunts share popUp, whose animation springs a
 * panel open and closes it after two seconds. The goal toast hangs on a rail, the fire wheel hint
 * ends by button or timer, and the helicopter's danger panel waits for NEXT. Panels with a sound
 * play it by being switched on.
 */
#include "content/kit/ui.h"
#include "content/scenes/run_parts.h"
#include "content/sounds/sounds.h"
#include "core/options_handler.h"
#include "platform/audio/audio_source.h"
#include "platform/render/painter.h"
#include "platform/scene/animator.h"
#include "world/anim_events.h"
#include "world/hunt_words.h"

namespace cc {
namespace {

using namespace anchor;
using namespace theme;

constexpr float kPopUpSeconds = 2;
constexpr float kHintSeconds = 4;
const vec2 kWordSize{260, 52};

// A panel over the road's far end that springs open and closes by itself.
Widget popUp(Widget layer, std::string name, std::string title, vec2 size) {
  const Widget panel = layer.panel(size).named(std::move(name)).at(0, 170).hidden();
  panel.caption(std::move(title), kGold).at(kTop, {6, -8});
  // Jumps from 0.3 to 1.1 in 0.14 seconds, settles at 1, holds until 1.85 and shrinks back to 0.3
  // by 2.
  const Curve spring{{{0, 0.3f}, {0.14f, 1.1f}, {0.24f, 1}, {kPopUpSeconds - 0.15f, 1}, {kPopUpSeconds, 0.3f}},
                     Curve::Shape::Smooth};
  // The state has this name in each pop-up, whatever its title, and addPickUpPanels reaches it by
  // that name.
  panel->add<Animator>()->states["WordHuntPanel"] = {
      .length = kPopUpSeconds,
      .tracks = {{spring, [panel](float scale) { panel->setLocalScale(vec3(scale)); }}},
      .events = {{kPopUpSeconds, [panel] { panel->setActive(false); }}}};
  return panel;
}

// The letters share the width evenly, so that a fill uncovers them one by one.
Sprite wordTiles(std::string_view word, bool collected) {
  // The word is captured as a view, so its letters must live at least as long as this callback.
  const auto paint = [word, collected](Painter& painter, vec2 size) {
    // Five letters get 52 each: the first tile covers 3 to 49 and the next 55 to 101. With six the
    // pitch, 43.3, is less than a tile's 46 and the tiles would overlap.
    const float pitch = size.x / word.size();
    for (size_t i = 0; i < word.size(); ++i) {
      const float middle = pitch * (i + 0.5f);
      painter.rect({middle - 23, 2}, {46, 48}, 8);
      if (collected) {
        painter.linearGradient({0, 0}, {0, size.y}, {{0, kGold}, {1, kOrange}}).fill();
      } else {
        painter.color(withAlpha(kMuted, 0.2f)).fill();
      }
      painter.text(word.substr(i, 1), {middle - 1, 39}, 36, Font::Heading, 0.5f)
          .color(collected ? kOnGold : kMuted)
          .fill();
    }
  };
  return spriteOf({fmt::format("run.word.{}.{}", word, collected), paint, kWordSize});
}

void addWordHunt(Widget layer, QJ_OptionsHandler& options) {
  // Both lists are filled in step, so a word has the same index in each as in kHuntWords. There
  // must be at least one word, as front() is used below.
  for (const std::string_view word : kHuntWords) {
    options.WordFullSprites.push_back(wordTiles(word, true));
    options.WordEmptySprites.push_back(wordTiles(word, false));
  }
  const Widget panel = popUp(layer, "WordHunt", "WORD HUNT", {330, 98});
  options.WordParentObject = panel;
  options.WordEmptyImage = panel.image(options.WordEmptySprites.front(), kWordSize).at(-2, -13);
  options.WordFullImage = panel.image(options.WordFullSprites.front(), kWordSize).at(-2, -13);
  // The full row lies exactly over the empty one. With two of five letters a fill of 0.4 ends at
  // 104, in the gap after the second tile.
  options.WordFullImage->fill = Image::Fill::FromLeft;
}

// The sound comes with each switch-on, so whoever shows the widget need not play it.
void playWhenShown(Widget widget, Sound sound) {
  const auto speaker = widget->add<AudioSource>();
  speaker->clip = clip(sound);
  speaker->playOnEnable = true;
}

}  // namespace

void addPickUpPanels(RunScene& scene) {
  const Widget layer(scene.overlays);
  QJ_OptionsHandler& options = *scene.options;

  const Widget surprise = popUp(layer, "Surprise", "SURPRISE!", {170, 112});
  const auto events = surprise->add<AnimEvents>();
  // Replaces popUp's own closing event instead of adding to it, so at two seconds the end is left
  // to SurpriseHideObject.
  surprise->get<Animator>()->states["WordHuntPanel"].events = {
      {kPopUpSeconds, [events] { events->SurpriseHideObject(); }}};
  options.SurpriseShow = surprise;
  options.SurpiseItemsSprites = {sprites::token(icon::kFlame, kOrange), sprites::nos(),
                                 sprites::token(icon::kMagnet, kDanger)};
  options.surpriseImage = surprise.image(sprites::nos(), 72).at(-2, -13);

  const Widget season = popUp(layer, "SeasonHunt", "SEASON HUNT", {230, 98});
  options.SeasonParentObject = season;
  season.image(sprites::token(icon::kGift, kGreen), 56).at(-48, -13);
  options.seasonCountText = season.number("0/5", 42).at(30, -13).width(90);

  addWordHunt(layer, options);
}

void addGoalToast(RunScene& scene) {
  QJ_OptionsHandler& options = *scene.options;
  // Shifted left by the toast's rest position, so that a toast at local x kToastRestX stands in
  // the middle of the screen.
  const Widget rail = Widget(scene.overlays).group("GoalRail", vec2(0)).at(-QJ_OptionsHandler::kToastRestX, 190);
  const Widget toast = rail.group("GoalToast", {480, 72}).hidden();
  playWhenShown(toast, Sound::Reward);
  options.objectiveShowTxt = toast;
  const Widget plate = toast.panel({480, 72});
  plate.caption("DAILY GOAL COMPLETE", kGreen).at(kLeft, {86, 17});
  options.goalPlate = plate;
  options.goalTick = toast.image(sprites::tick(), 48).at(-192, 0);
  options.goalText = toast.heading("Well driven!", 24).at(kLeft, {82, -11}).width(376);
}

void addFireWheelPanel(RunScene& scene) {
  const Widget panel = Widget(scene.overlays).panel({620, 96}).named("FireWheelHint").at(0, 178).hidden();
  scene.options->FireWheelPanel = panel;
  playWhenShown(panel, Sound::Notice);
  panel.image(sprites::token(icon::kFlame, kOrange), 76).at(-256, 0).pulsing();
  panel.heading("FIRE WHEEL!").color(kGold).at(kLeft, {104, 17});
  panel.label("Ram the traffic while it burns").at(kLeft, {100, -22});
  panel.button("firewheel.ok", "GOT IT", Style::Primary)
      .size({150, 56})
      .at(anchor::kRight, {-24, 0})
      .onClick(scene.options, &QJ_OptionsHandler::CompleteCutScene);

  // Both thumbs are busy driving, so it also goes by itself.
  const auto timer = panel->add<Animator>();
  timer->defaultState = "Wait";
  // With no tracks, the state is a plain timer whose event sits at its end. It makes the same call
  // as GOT IT.
  timer->states["Wait"] = {.length = kHintSeconds,
                           .events = {{kHintSeconds, [options = scene.options] { options->CompleteCutScene(); }}}};
}

void addHelicopterWarnings(RunScene& scene) {
  QJ_OptionsHandler& options = *scene.options;
  const Widget timer =
      Widget(scene.overlays).image(sprites::ring(10), 120).named("HeliTimer").color(kDanger).at(0, 200).hidden();
  options.HeliTimer = timer;
  options.HeliTimer->fill = Image::Fill::Radial;
  options.HeliTimer->fillStartDegrees = 0;
  timer.image(sprites::roundFace(kDanger), 94).icon(icon::kTarget, 56).color(kDanger).pulsing(1.15f);
  timer.heading("CHANGE LANE!", 28).outline().at(0, -78);

  const Widget panel = Widget(scene.menus).panel({940, 160}).named("DangerPanel").at(kBottom, {0, 32}).hidden();
  options.PitDangerPanel = panel;
  playWhenShown(panel, Sound::Notice);
  panel.icon(icon::kWarning, 92).color(kDanger).at(-386, 0).pulsing();
  panel.heading("DANGER AHEAD", 40).color(kDanger).at(kLeft, {156, 44});
  panel
      .label("The police have closed a lane. Drive into it and their helicopter will hunt you: keep out of its circle.")
      .wrap({500, 84})
      .at(kLeft, {150, -24});
  // The way on is this button: unlike the fire wheel hint, the panel is given no timer.
  panel.button("danger.next", "NEXT", Style::Primary)
      .at(anchor::kRight, {-44, 0})
      .onClick(scene.options, &QJ_OptionsHandler::OnPressNextPitButton);
}

}  // namespace cc
