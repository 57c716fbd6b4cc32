/*
 * Builds the top of the drag race's HUD: a lane for each driver, the clock and the rim for speed.
 * The race gets the lanes' fill images, and the rest follows from them: small callbacks move the
 * cars to the end of the fill and copy the race's seconds into the clock.
 */
#include "content/kit/ui.h"
#include "content/scenes/drag/drag_parts.h"
#include "platform/render/screen.h"
#include "world/grab_pass.h"

namespace cc {
namespace {

using namespace anchor;
using namespace theme;

constexpr float kTrackLength = 430;

Ref<Image> addLane(Widget panel, std::string driver, float y, Color from, Color to) {
  // The shift by y * kSkew keeps caption and track in line with the panel's slanted side.
  panel.caption(std::move(driver), to).at(kLeft, {24 + y * kSkew, y});
  const Widget track = panel.bar({kTrackLength, 12}, from, to).at(8 + y * kSkew, y);
  const Ref<Image> fill = track;
  const Widget car = track.image(sprites::disc(), 20).color(kWhite);
  // The track's middle is its origin: a fill of 0 puts the car at -215, 0.25 at -107.5 and 1 at
  // 215.
  car->add<Staging>([car, fill](float) { car->setLocalPosition({(fill->fillAmount() - 0.5f) * kTrackLength, 0, 0}); });
  return fill;
}

void addClock(Widget hud, Ref<DragRace> race) {
  const Widget panel = hud.panel({176, 68}).at(kTopLeft, {20, -16});
  race->outer2 = panel;
  panel.image(sprites::slant(), {18, 68}).color(kCyan).at(kLeft);
  panel.caption("TIME").at(kLeft, {30, 19});
  const Ref<Text> time = panel.number("0.00", 42).named("drag.time").at(kLeft, {24, -10}).width(134);
  panel->add<Staging>([time, race](float) { time->text = fmt::format("{:.2f}", race->raceSeconds); });
}

}  // namespace

void addDragProgress(DragScene& scene) {
  DragRace& race = *scene.race;
  const Widget hud(scene.hud);
  // The speed's frosted rim costs a low-end phone a third of its frame, so the lowest quality leaves it out.
  const Ref<Image> rim = hud.image(sprites::vignette(), vec2(0)).stretch().hidden();
  // Disables the image but keeps the object, so BlurObject is set at any quality.
  rim->setEnabled(screen::qualityLevel() > 0);
  race.BlurObject = rim->object()->add<GrabPass>();

  const Widget panel = hud.panel({620, 68}).named("Progress").at(kTop, {0, -16});
  race.outer1 = panel;
  race.PlayerDistance = addLane(panel, "YOU", 14, kBlue, kCyan);
  race.EnemyDistance = addLane(panel, "RIVAL", -14, kDanger, kOrange);
  panel.icon(icon::kFlag, 44).at(anchor::kRight, {-24, 0});
  addClock(hud, scene.race);
}

}  // namespace cc
