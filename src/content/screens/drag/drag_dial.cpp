/*
 * Draws the drag tachometer and connects its moving parts. The static artwork is painted into
 * sprites as large as the dial, which are stacked as layers; the dashboard, the needle collider
 * and the race are then given the layers and readouts they turn, fill or show. The painted zones
 * and the zones that the needle is tested against both come from dragTable(), so the picture and
 * the judging agree. Both are measured from the shift mark, not from zero revs. The race's NC must
 * be set before addDragTachometer runs.
 */
#include "content/kit/brushes.h"
#include "content/kit/ui.h"
#include "content/scenes/drag/drag_parts.h"
#include "modes/drag/drag_table.h"
#include "modes/drag/drag_tachometer.h"
#include "modes/drag/needle_collider.h"
#include "platform/scene/animator.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/needle_trigger.h"

namespace cc {
namespace {

using namespace theme;
using Dashboard = WVB_DashboardInputs;

const vec2 kDial{340};
const vec2 kMiddle = kDial / 2.f;
constexpr float kSweep = Dashboard::kSweepDegrees;
constexpr float kBandRadius = 146;
constexpr float kBandWidth = 26;
// The painter's y runs downward, so 270 degrees, where the sine is -1, points up.
constexpr float kTop = 270;  // in the painter's degrees
constexpr int kThousands = 9;
const Color kTooLow = rgb(0x2A5CC8);
const Color kSweetSpot = rgb(0x2CFF6A);

// The scale is centred on the top: it begins half a sweep before it and runs clockwise as the revs
// rise.
float angleOf(float rpm) { return kTop - kSweep / 2 + Dashboard::degreesOf(rpm); }

vec2 pointAt(float degrees, float radius) {
  return kMiddle + radius * vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

// The name becomes part of the sprite's key, so layers that look different need different names.
Widget addLayer(Widget parent, std::string_view name, std::function<void(Painter&)> paint) {
  const auto draw = [paint](Painter& painter, vec2) { paint(painter); };
  return parent.image(spriteOf({fmt::format("drag.dial.{}", name), draw, kDial}), kDial);
}

void paintWholeBand(Painter& painter, Color color) {
  painter.arc(kMiddle, kBandRadius, angleOf(0), angleOf(Dashboard::kFullScaleRpm));
  painter.color(color).stroke(kBandWidth, Painter::Cap::Butt);
}

void paintFace(Painter& painter) {
  brush::downward(painter.circle(kMiddle, 166), 0, kDial.y, withAlpha(kNavy, 0.94f), withAlpha(kInk, 0.94f));
  painter.fillKeep().color(brush::white(0.35f)).stroke(1.5f);
  paintWholeBand(painter, rgb(0xD0203E));
  // Two steps to a thousand: step 7 is 3500 rpm and gets a short, thin tick, step 8 is 4000 and
  // gets a long one with the figure 4.
  for (int half = 0; half <= 2 * kThousands; ++half) {
    const float angle = angleOf(float(half) * 500);
    const bool whole = half % 2 == 0;
    painter.color(kPale).line({pointAt(angle, whole ? 117 : 121), pointAt(angle, 126)}).stroke(whole ? 2.5f : 1.2f);
    if (whole) painter.text(std::to_string(half / 2), pointAt(angle, 103) + vec2(0, 6), 18, Font::Label, 0.5f).fill();
  }
}

// A stretch of the band, in revolutions from the shift mark, which is drawn at the top.
Painter& zoneArc(Painter& painter, float from, float to) {
  return painter.arc(kMiddle, kBandRadius, kTop + Dashboard::degreesOf(from), kTop + Dashboard::degreesOf(to));
}

void paintZones(Painter& painter) {
  const DragTable& zones = dragTable();
  zoneArc(painter, zones.earlyFrom, zones.greenFrom).color(kGold).stroke(kBandWidth, Painter::Cap::Butt);
  zoneArc(painter, zones.lateFrom, zones.lateTo).color(kOrange).stroke(kBandWidth, Painter::Cap::Butt);
  // Painted after its neighbours and 12 wider than they are, so the green stands out 6 beyond the
  // band on both sides. Butt caps keep the ends at the table's limits; round ones would reach into
  // the next zone.
  zoneArc(painter, zones.greenFrom, zones.lateFrom).color(kSweetSpot).stroke(kBandWidth + 12, Painter::Cap::Butt);
  for (const float edge : {zones.earlyFrom, zones.greenFrom, zones.lateFrom, zones.lateTo}) {
    const float angle = kTop + Dashboard::degreesOf(edge);
    painter.line({pointAt(angle, kBandRadius - kBandWidth / 2), pointAt(angle, kBandRadius + kBandWidth / 2)});
    painter.color(kInk).stroke(2, Painter::Cap::Butt);
  }
}

void paintNeedle(Painter& painter) {
  // The needle starts 70 out from the centre, which leaves the middle clear for the gear and the
  // speed. The white fill comes after the outline and covers its inner half, so 1.5 of the 3
  // shows.
  painter.polygon({kMiddle + vec2(-5, -70), kMiddle + vec2(-2, -167), kMiddle + vec2(2, -167), kMiddle + vec2(5, -70)});
  painter.color(kInk).strokeKeep(3).color(kWhite).fill();
}

// The band is red but for a blue layer that reaches as far as the zones, which travel with the shift mark.
void addZones(Widget dial, Dashboard& dashboard, needleCollider& needle) {
  const Ref<Image> low = addLayer(dial, "low", [](Painter& painter) { paintWholeBand(painter, kTooLow); });
  low->fill = Image::Fill::Radial;
  // The outer group holds the half turn back to the start of the scale. The mark's own rotation is
  // thus zero at the start, and the dashboard can set it without knowing about the offset.
  const Widget mark = dial.group("MarkAtRest", kDial).turned(kSweep / 2).group("ShiftMark", kDial);
  dashboard.reqRpmNeedle = mark;
  // Rotation grows anticlockwise, so 360 - z is how far the mark has turned clockwise, and 180 -
  // kSweep / 2 is the gap from the bottom of the dial to the start of the scale. Were the sweep
  // 240, a mark with z = 270 would give (60 + 90) / 360, a fill of about 0.42.
  low->object()->add<Staging>(
      [low, mark](float) { low->setFillAmount((180 - kSweep / 2 + (360 - mark->localEulerAngles().z)) / 360); });

  const Widget zones = addLayer(mark, "zones", paintZones);
  const DragTable& table = dragTable();
  const auto glow = [zones](float rpm, Color color, float side) {
    // Widgets are placed from the dial's centre with y upward, while the painter has y downward,
    // hence the subtraction and the changed sign. As children of the zones the glows travel with
    // the mark.
    const vec2 place = pointAt(kTop + Dashboard::degreesOf(rpm), kBandRadius) - kMiddle;
    return zones.image(sprites::glow(), side).color(color).additive().at(place.x, -place.y).hidden();
  };
  const float sweetSpot = (table.greenFrom + table.lateFrom) / 2;
  needle.orangeGlow = glow(sweetSpot, withAlpha(kOrange, 0.3f), 190);
  needle.greenGlow = glow(sweetSpot, withAlpha(kSweetSpot, 0.6f), 100);
  dashboard.shiftMarker = zones;
}

void addZoneTriggers(Ref<Object> probe) {
  const DragTable& table = dragTable();
  // Six edges bound five zones that go right round the dial without a gap. The tags are paired
  // with them by order, so kZoneTags must follow the dial from -180 upward and hold no more than
  // five.
  const float edges[] = {-180,
                         Dashboard::degreesOf(table.earlyFrom),
                         Dashboard::degreesOf(table.greenFrom),
                         Dashboard::degreesOf(table.lateFrom),
                         Dashboard::degreesOf(table.lateTo),
                         180};
  NeedleTrigger& trigger = *probe->add<NeedleTrigger>();
  for (const char* tag : needleCollider::kZoneTags) {
    const Ref<DialZone> zone = probe->parent()->addChild(tag)->add<DialZone>();
    zone->object()->setTag(tag);
    // The number of zones so far is also the index of the next one's lower edge: for the third tag
    // it is 2, which gives greenFrom to lateFrom. The trigger's list must start empty for this.
    zone->fromDegrees = edges[trigger.zones.size()];
    zone->toDegrees = edges[trigger.zones.size() + 1];
    trigger.zones.push_back(zone);
  }
}

// A ring that bursts from the dial.
Ref<Object> addShiftDot(Widget dial, Color color) {
  const Widget dot = dial.image(sprites::ring(10), 250).color(color).additive().hidden();
  const Ref<Image> ring = dot;
  // The two tweens run for the same half second: the ring grows from 250 to 475 across while it
  // fades, and the end of the fade switches it off.
  dot->add<TweenAnimation>([dot](TweenAnimation&) { return tween::scale(dot, vec3(1.9f), 0.5f); }, "a");
  dot->add<TweenAnimation>(
      [ring](TweenAnimation&) {
        return tween::fade(ring, 0, 0.5f).onComplete(ring, [ring] { ring->object()->setActive(false); });
      },
      "b");
  return dot;
}

void addReadouts(Widget dial, Dashboard& dashboard, DragRace& race) {
  const Widget gear = dial.tag("1", Style::Primary, {62, 46}).at(0, 36);
  dashboard.gearText = gear;
  const Ref<Image> flash = gear.image(sprites::slant(), {62, 46}).color(brush::white(0)).additive();
  race.GearupShifteranim = gear->add<Animator>();
  // Keys are time, then value. The flash dies away from 0.9 while the tag swells to 1.35 at 0.25 s
  // and returns to 1, so the clip leaves both as they were at rest.
  race.GearupShifteranim->states["filling"] = {
      .length = 0.45f,
      .tracks = {{{{{0, 0.9f}, {0.45f, 0}}}, [flash](float alpha) { flash->setAlpha(alpha); }},
                 {{{{0, 1}, {0.25f, 1.35f}, {0.45f, 1}}}, [gear](float scale) { gear->setLocalScale(vec3(scale)); }}}};

  const Widget speed = dial.group("Speed", kDial).hidden();
  race.MPH = speed;
  // In spite of the field's name this number stands over the KM/H caption.
  dashboard.rpmText = speed.number("0", 58).named("drag.speed").at(-2, -22).width(130);
  speed.caption("KM/H", kMuted).at(0, -59);
}

// Goes by the wording, so a reworded remark can change colour. More words may follow PERFECT or
// GOOD, but the two prompts must match exactly; other text, even none, gets the danger colour.
Color colorOf(std::string_view remark) {
  if (remark.starts_with("PERFECT") || remark == "SHIFT NOW") return kSweetSpot;
  return remark.starts_with("GOOD") || remark == "GET READY" ? kGold : kDanger;
}

void addPrompts(Widget hud, needleCollider& needle) {
  needle.good = sprites::barFill(kOrange, kGold, 7);
  needle.Perfect = sprites::barFill(kSweetSpot, brush::lighter(kSweetSpot, 0.5f), 7);
  needle.TopBar = hud.image(needle.good, {560, 22}).at(anchor::kTop, {0, -100}).hidden();

  const Ref<Text> remark = needle.remark =
      hud.heading("", 64).named("drag.remark").outline().at(anchor::kTop, {0, -126});
  remark->object()->add<Staging>([remark, shown = std::string()](float) mutable {
    // The exchange stores the new text and returns the old, so the code below runs when the text
    // changes. The same remark set twice in a row doesn't pop again.
    if (std::exchange(shown, remark->text) == remark->text) return;
    remark->color = colorOf(shown);
    remark->object()->setLocalScale(vec3(1.3f));
    tween::scale(remark->object(), vec3(1), 0.2f).ease(Ease::OutBack).unscaled();
  });
}

}  // namespace

void addDragTachometer(DragScene& scene) {
  DragRace& race = *scene.race;
  needleCollider& needle = *race.NC;
  const Widget dial =
      addLayer(Widget(scene.hud), "face", paintFace).named("DragTachometer").at(anchor::kBottom, {0, -92});
  Dashboard& dashboard = *dial->add<Dashboard>();
  addZones(dial, dashboard, needle);
  dashboard.zoneProbe = needle.object();
  addZoneTriggers(needle.object());

  dashboard.RpmFiller = dial.image(sprites::ring(5), 170).color(kCyan);
  dashboard.RpmFiller->fill = Image::Fill::Radial;
  // Widened so that a change of kFillSpan in the fill amount covers exactly kSweep degrees of the
  // ring.
  dashboard.RpmFiller->fillSweepDegrees = kSweep / Dashboard::kFillSpan;
  dashboard.RpmFiller->fillStartDegrees = -dashboard.RpmFiller->fillSweepDegrees / 2;
  // Hung like the shift mark, in a group that holds the half turn, so that both rotations count
  // from the start of the scale.
  dashboard.RPMNeedle = addLayer(dial.group("NeedleAtRest", kDial).turned(kSweep / 2), "needle", paintNeedle);
  addReadouts(dial, dashboard, race);
  race.PerfectshiftDot = addShiftDot(dial, kSweetSpot);
  race.GoodshiftDot = addShiftDot(dial, kGold);
  addPrompts(Widget(scene.hud), needle);
}

}  // namespace cc
