/*
 * Builds the drag race's touch controls in a band along the bottom of the HUD and hands the
 * widgets to the race and its needle collider, which work them from then on. The gas pedal and the
 * shift button take the same spot on the right, so the pedal starts hidden. The NOS button isn't
 * built here but moved over from the run's own controls. The race's NC, the finish line and the
 * run's buttons must therefore exist before addDragControls is called.
 */
#include "content/kit/ui.h"
#include "content/scenes/drag/drag_parts.h"
#include "core/mobile_buttons.h"
#include "core/ui_controller.h"
#include "modes/drag/needle_collider.h"
#include "platform/tween/tween.h"

namespace cc {
namespace {

using namespace theme;

constexpr float kThumbHeight = 150;
// Measured from the middle of a band 1280 wide: 640 - 550 leaves 90 to the band's edge, and 20
// beyond the rim of a button 140 wide.
constexpr float kButtonX = 550;
constexpr float kButton = 140;

void addPedal(Widget thumbs, Widget right, Ref<DragRace> race) {
  const Widget pedal = right.group("Pedal").hidden();
  race->Pedal = pedal;
  pedal.drivingButton("run.gas", icon::kDoubleUp, "GAS", kGreen, kButton)
      .at(kButtonX, 0)
      .key(Key::Up)
      .key(Key::W)
      .onHold([race](bool down) {
        // The throttle needs the release as well as the press; the flames go with the press alone.
        race->ThrottleSetter(down);
        if (down) race->ShowFlames();
      });
  const Widget advice = pedal.panel({270, 66}).at(330, -84);
  advice.label("Tap GAS to keep the").at(2, 13);
  advice.label("needle in the green").color(kGreen).at(-2, -13);

  // A child of the thumbs and not of the pedal, so hiding the pedal leaves it be. It starts at
  // zero opacity instead of hidden.
  race->ScreachingWheel =
      thumbs.image(sprites::glyph(icon::kRims), 64).color(withAlpha(kOrange, 0)).at(-225, -84).spinning(0.6f);
}

void addGearButton(Widget thumbs, DragRace& race) {
  needleCollider& needle = *race.NC;
  const Widget buttons = thumbs.group("GearButtons", vec2(kButton)).at(kButtonX, 0);
  race.GearButtons = buttons;
  const Widget outline = buttons.image(sprites::glow(), 280).color(kGreen).additive().pulsing(1.12f).hidden();
  outline.image(sprites::ring(8), kButton + 22).color(kGreen);
  // The race and the needle hold the same outline, so what one does to it the other sees.
  race.GearupOuline = needle.GearupOuline = outline;

  const Widget button = buttons.drivingButton("run.gearup", icon::kArrowUp, "SHIFT", kGold, kButton);
  // The handler outlives this call, so it keeps its own copy of the Ref.
  button.key(Key::E).key(Key::Shift).onHold([needle = race.NC](bool down) { needle->setIschangeGearPressed(down); });
  race.GearUp = button;
  needle.GearUpButton = button.image(sprites::ring(5), kButton).color(kGold);
}

void adoptNos(Widget thumbs, DragScene& scene) {
  DragRace& race = *scene.race;
  const Widget nos(scene.run.nos);
  nos->setParent(thumbs, Object::Keep::LocalPose);
  race.nos = nos.at(0, 0);
  race.nosUIeffect = nos.image(sprites::ring(6), 172).color(kCyan).pulsing(1.14f).hidden();
  race.nosUIpressedeffect = nos.image(sprites::rays(), 100).color(kCyan).additive().spinning(2).hidden();
  race.nosUIpressedeffect->setLocalScale(vec3(3));
  // First among its siblings, so that the rays are drawn beneath the button's other pictures.
  race.nosUIpressedeffect->setSiblingIndex(0);

  // The button keeps the subscribers it came with; these two are added to them.
  Event<>& pressed = scene.run.buttons->NOSButton->get<Control>()->pressed;
  pressed.subscribe(scene.race, &DragRace::ShowBoostUIEffect);
  pressed.subscribe(scene.race, &DragRace::DisableNosTut);
}

void addHints(Widget thumbs, DragRace& race) {
  const Widget hints = thumbs.group("Hints");
  const Widget hand = hints.group("Hand", vec2(96));
  race.hand = hand;
  const Widget picture = hand.image(sprites::hand(), 96);
  // The picture bobs inside the hand, once in 0.7 s there and back, so the hand itself can be
  // placed freely.
  tween::moveLocal(picture, tween::kY, -22, 0.35f).loops(Tween::kForever, Tween::Loop::Yoyo).unscaled();
  race.tutText = hints.heading("", 42).named("drag.hint").outline();
}

}  // namespace

void addDragControls(DragScene& scene) {
  const vec2 band{1280, 2 * kThumbHeight};
  const Widget thumbs = Widget(scene.hud).group("Thumbs", band).at(anchor::kBottom).stretchX();
  // On a wide screen each thumb's buttons keep to their own edge.
  const Widget left = thumbs.group("LeftThumb", band).at(anchor::kLeft);
  const Widget right = thumbs.group("RightThumb", band).at(anchor::kRight);
  addPedal(thumbs, right, scene.race);
  addGearButton(right, *scene.race);
  adoptNos(left, scene);
  addHints(thumbs, *scene.race);
  scene.finish->PauseButton = scene.run.controls->find("run.pause");
}

}  // namespace cc
