/*
 * Paints a dial with a rev scale, a band that fills and a needle, and puts speed and gear on it.
 * Bands and ticks take their angles from angleOf, whose sweep is the constant of
 * WVB_DashboardInputs1, so the face follows if that changes. scene.dashboard must exist already,
 * since the speed text is handed to it.
 */
#include "content/kit/ui.h"
#include "content/scenes/run_parts.h"
#include "core/dashboard_display.h"
#include "core/dashboard_inputs.h"
#include "platform/render/painter.h"

namespace cc {
namespace {

using namespace theme;

const vec2 kDial{180};
const vec2 kMiddle = kDial / 2.f;
constexpr float kSweep = WVB_DashboardInputs1::kSweepDegrees;
constexpr float kBandRadius = 81;
constexpr float kBandWidth = 7;
constexpr int kThousands = 8;
constexpr float kAmberFrom = 5;
constexpr float kRedFrom = 6.5f;

// The painter's angle for so many thousand revolutions.
float angleOf(float thousands) { return 270 + kSweep * (thousands / kThousands - 0.5f); }

// The painter's y grows downwards, so 270 degrees is the top. That is where 4 thousand lies, with
// 0 and 8 half a sweep to either side.
vec2 pointAt(float thousands, float radius) {
  const float angle = glm::radians(angleOf(thousands));
  return kMiddle + radius * vec2(std::cos(angle), std::sin(angle));
}

// Butt ends keep neighbouring colours from running over each other where two bands meet.
void paintBand(Painter& painter, float from, float to, Color color) {
  painter.arc(kMiddle, kBandRadius, angleOf(from), angleOf(to)).color(color).stroke(kBandWidth, Painter::Cap::Butt);
}

void paintFace(Painter& painter, vec2) {
  painter.circle(kMiddle, 89)
      .linearGradient({0, 0}, {0, kDial.y}, {{0, withAlpha(kNavy, 0.92f)}, {1, withAlpha(kInk, 0.92f)}});
  painter.fillKeep().color(withAlpha(kWhite, 0.3f)).stroke(1.2f);
  paintBand(painter, 0, kRedFrom, withAlpha(kMuted, 0.22f));
  paintBand(painter, kRedFrom, kThousands, withAlpha(kDanger, 0.6f));
  // Counts half thousands, 0 to 16, so 6.5 is exact and its tick is the first red one. Whole ones
  // are longer and numbered.
  for (int half = 0; half <= 2 * kThousands; ++half) {
    const float thousands = half / 2.f;
    const bool whole = half % 2 == 0;
    painter.color(thousands >= kRedFrom ? kDanger : kPale);
    painter.line({pointAt(thousands, whole ? 68 : 71), pointAt(thousands, 75)}).stroke(whole ? 2 : 1);
    if (whole)
      painter.text(std::to_string(half / 2), pointAt(thousands, 59) + vec2(0, 4.5f), 13, Font::Label, 0.5f).fill();
  }
}

void paintLitBand(Painter& painter, vec2) {
  paintBand(painter, 0, kAmberFrom, kCyan);
  paintBand(painter, kAmberFrom, kRedFrom, kGold);
  paintBand(painter, kRedFrom, kThousands, kDanger);
}

}  // namespace

void addTachometer(RunScene& scene) {
  const Widget dial = Widget(scene.stats).image(spriteOf({"run.dial", paintFace, kDial}), kDial).named("Tachometer");
  dial.at(anchor::kBottomRight, {-282, 14});
  scene.tachometer = dial;
  WVB_DashboardInputs1& tachometer = *dial->add<WVB_DashboardInputs1>();

  tachometer.RpmFiller = dial.image(spriteOf({"run.dial.band", paintLitBand, kDial}), kDial);
  tachometer.RpmFiller->fill = Image::Fill::Radial;
  tachometer.RpmFiller->setFillAmount(0);

  // The outer group holds the half sweep to the 0 mark, so the inner one rests there with no turn
  // of its own and is turned from zero.
  const Widget needle = dial.group("NeedleAtRest", kDial).turned(kSweep / 2).group("Needle", kDial);
  needle.image(sprites::rounded(2), {5, 26}).at(0, 76);
  tachometer.RPMNeedle = needle;

  scene.dashboard->speed = dial.number("0", 46).named("hud.speed").at(-2, 2).width(92);
  dial.caption("KM/H", kMuted).at(0, -29);
  const Widget gear = dial.tag("1", Style::Primary, {44, 32}).at(0, -60);
  tachometer.CurrentGearTex = gear;
}

}  // namespace cc
