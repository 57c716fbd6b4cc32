/*
 * Builds the hidden panel that shows the way to the next pit stop and hands its root and slider to
 * the CheckPoint.
 */
#include "content/kit/ui.h"
#include "content/scenes/run_pit_lane.h"
#include "garage/check_point.h"

namespace cc {

using namespace theme;

// Three legs of road, each ending at a pit stop. The slider lies over the leg that is being driven.
void addPitDistanceDisplay(RunScene& scene, CheckPoint& pit) {
  const vec2 legSize{106, 6};
  // The slider starts on the last entry of the list. Its height is taken off below, which puts
  // that leg on the panel's middle line.
  const vec2 firstLeg = CheckPoint::kSliderPlaces.back();
  const Widget panel = Widget(scene.stats).panel({468, 28}).named("PitDistance").at(anchor::kTop, {0, -66}).hidden();
  const Widget legs = panel.group("Legs", vec2(0)).at(-10, -firstLeg.y);
  const auto addStop = [&](const Widget& leg, Color color) {
    // The stop is a child of its leg, 19 past the end, so the slider's gold one travels with it
    // over the muted ones.
    leg.icon(icon::kWrench, 20).at(legSize.x / 2 + 19, 0).color(color);
  };
  for (const vec2 place : CheckPoint::kSliderPlaces) {
    addStop(legs.image(sprites::rounded(3), legSize).at(place.x, place.y).color(withAlpha(kMuted, 0.3f)),
            withAlpha(kMuted, 0.6f));
  }

  const Widget slider = legs.bar(legSize, kOrange, kGold).at(firstLeg.x, firstLeg.y).ranged(0, 1);
  addStop(slider, kGold);
  const Widget car = slider.image(sprites::disc(), 22).color(kGold);
  car.icon(icon::kCar, 16).color(kOnGold);
  pit.CheckPointUI = panel;
  pit.distanceSlider = slider;
  pit.distanceSlider->knob = car;
}

}  // namespace cc
