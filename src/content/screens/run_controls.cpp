/*
 * Lays out what the player drives with: pedals, lights, the NOS gauge, the camera and pause
 * buttons, and the blue edges. addDrivingControls makes the WVB_MobileButtons first, as addPedals
 * and addNos then fill its fields with the widgets they build. Keys are bound to the same widgets
 * that are touched, so both inputs take one path. The pedal and NOS groups are kept in the scene
 * as well.
 */
#include "content/kit/ui.h"
#include "content/scenes/run_parts.h"
#include "content/screens/cut_scene_fade.h"
#include "core/general.h"
#include "core/mobile_buttons.h"
#include "core/options_handler.h"
#include "core/ui_controller.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/ui/press_on_focus_loss.h"

namespace cc {
namespace {

using namespace anchor;
using namespace theme;

const vec2 kGauge{148};
// With its stroke of 10 the ring reaches from 62 to 72, just inside the 74 that half of kGauge
// allows.
constexpr float kGaugeRadius = 67;

// The upper half of a ring around the NOS button.
Sprite gaugeArc(std::string_view name, Color from, Color to) {
  const auto paint = [from, to](Painter& painter, vec2 size) {
    // The painter's y runs downwards, so 180 to 360 degrees passes over the top, from the left
    // end, where the gradient has `from`, to the right end with `to`.
    painter.arc(size / 2.f, kGaugeRadius, 180, 360).linearGradient({0, 0}, {size.x, 0}, {{0, from}, {1, to}});
    painter.stroke(10, Painter::Cap::Butt);
  };
  return spriteOf({fmt::format("run.nos.{}", name), paint, kGauge});
}

// The dashboard's sign for the high beams.
Sprite highBeamSign() {
  const auto paint = [](Painter& painter, vec2) {
    painter.color(kWhite).moveTo({20, 8}).curveTo({43, 7}, {43, 33}, {20, 32}).curveTo({17, 26}, {17, 14}, {20, 8});
    painter.close().fill();
    for (const float y : {10.f, 16.7f, 23.3f, 30.f}) painter.line({{3, y}, {13, y}}).stroke(2.6f);
  };
  return spriteOf({"run.highbeam", paint, vec2(40)});
}

Ref<WVB_UIController> held(Widget button, std::initializer_list<Key> keys) {
  for (const Key key : keys) button.key(key);
  return button->add<WVB_UIController>();
}

void addPedals(Widget pedals, WVB_MobileButtons& buttons) {
  buttons.leftButton =
      held(pedals.drivingButton("run.left", icon::kLeft).at(kBottomLeft, {32, 32}), {Key::Left, Key::A});
  buttons.rightButton =
      held(pedals.drivingButton("run.right", icon::kRight).at(kBottomLeft, {176, 32}), {Key::Right, Key::D});
  const Widget lights = pedals.drivingButton("run.lights", icon::kLights, "", kGold, 68).at(kBottomLeft, {130, 156});
  // The kit's own icon is switched off, or it would show together with the high beam sign put in
  // its place.
  lights.part("icon").hidden();
  lights.image(highBeamSign(), 42);
  buttons.headLightsButton = held(lights, {Key::H});
  buttons.brakeButton =
      held(pedals.drivingButton("run.brake", icon::kBrake, "BRAKE", kDanger).at(kBottomRight, {-24, 26}),
           {Key::Down, Key::S});
  buttons.gasButton = held(pedals.drivingButton("run.gas", icon::kDoubleUp, "GAS", kGreen).at(kBottomRight, {-154, 26}),
                           {Key::Up, Key::W});
}

void addNos(Widget nos, WVB_MobileButtons& buttons) {
  const Widget glow = nos.image(sprites::glow(), 240).color(kCyan).additive().pulsing(1.15f).hidden();
  buttons.NOS_Effect2 = glow;
  nos.image(gaugeArc("track", withAlpha(kInk, 0.7f), withAlpha(kInk, 0.7f)), kGauge);

  const Sprite normal = gaugeArc("normal", kBlue, kCyan);
  buttons.nosFillBar = nos.image(normal, kGauge);
  buttons.nosFillBar->fill = Image::Fill::Radial;
  buttons.nosFillBar->fillStartDegrees = 270;
  // The sweep matches the half ring that gaugeArc paints, so a fill amount of 0.5 uncovers half of
  // it.
  buttons.nosFillBar->fillSweepDegrees = 180;
  buttons.skins.push_back({buttons.nosFillBar, normal, gaugeArc("golden", kOrange, kGold)});

  // The bar lies 67 to the right of the group's middle, on the arc, so turning the group carries
  // it along the ring.
  const Widget needle = nos.group("NosNeedle", kGauge);
  buttons.nosneedle = needle;
  buttons.tinted.push_back(needle.image(sprites::rounded(2), {16, 4}).at(kGaugeRadius, 0));

  const Widget button = nos.drivingButton("run.nos", icon::kFlame, "NOS", kCyan, 116);
  buttons.NOSButton = held(button, {Key::Space});
  // Two flames lie on each other: a dim one below and a bright one that fills from the bottom, so
  // the icon reads as a level.
  const Widget flame = button.part("icon").color(withAlpha(kMuted, 0.6f));
  buttons.nosFillBottle = flame.image(sprites::glyph(icon::kFlame), 46);
  buttons.nosFillBottle->fill = Image::Fill::FromBottom;
  buttons.tinted.push_back(buttons.nosFillBottle);
}

}  // namespace

void addDrivingControls(RunScene& scene) {
  scene.buttons = scene.canvas->add<WVB_MobileButtons>();
  WVB_MobileButtons& buttons = *scene.buttons;
  buttons.motionBlur = scene.camera->get<MotionBlur>();

  const Widget edges =
      Widget(scene.hud).image(sprites::vignette(), vec2(0)).stretch().color(rgb(0x1E8CFF, 0.45f)).additive().hidden();
  // First among the HUD's children, so that the edges are drawn behind the rest.
  edges->setSiblingIndex(0);
  buttons.NOS_Effect1 = edges;

  const Widget controls(scene.controls);
  // The helicopter's introduction holds time still: no pedal or pause has anything to do until it is over.
  controls.opacity(1)->add<CutSceneFade>()->duringRevive = false;
  const Widget pedals = controls.group("Pedals");
  scene.pedals = pedals;
  addPedals(pedals, buttons);
  const Widget nos = controls.group("Nos", kGauge).at(kBottomRight, {-10, 150});
  scene.nos = nos;
  addNos(nos, buttons);

  // A child of the pedals, so hiding them takes the camera button away too; pause hangs on the
  // controls and stays.
  pedals.roundButton("run.camera", icon::kCamera)
      .at(kTopRight, {-84, -16})
      .key(Key::C)
      .onClick(scene.options, &QJ_OptionsHandler::ChangeCamera);
  // A press, P or Back runs both handlers, and so does the press on focus loss below.
  const Widget pause = controls.roundButton("run.pause", icon::kPause)
                           .at(kTopRight, {-20, -16})
                           .key(Key::P)
                           .key(Key::Back)
                           .onClick(scene.general, &General::PauseButton)
                           .onClick(scene.options, &QJ_OptionsHandler::ResumeGame);
  // A phone that leaves the game mid-run finds it paused on return.
  pause->add<PressOnFocusLoss>();
}

}  // namespace cc
