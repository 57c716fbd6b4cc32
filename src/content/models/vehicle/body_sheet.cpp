/*
 * Draws a body's flat details into one texture, as five views that each get their own rectangle of
 * it. makeBodySheet takes from sheetExtent how many metres the views span, then clips, moves and
 * scales the painter for each one, so that the draw functions work in metres. The side and top
 * views take z as their first coordinate, and the end views take x. Later shapes cover earlier
 * ones, so the order within a view matters. A body without a cabin skips the doors, panel seams,
 * panes and the whole roof view.
 */
#include "content/models/vehicle/body_sheet.h"

#include "content/models/vehicle/body_surface.h"
#include "content/models/vehicle/marks.h"

namespace cc {
namespace {

using namespace sheetColor;

constexpr float kSheetAspect = 0.8125f;
constexpr float kSeamWidth = 0.009f;
// A top view is drawn a little past the centre line, so that filtering finds no edge there.
constexpr float kPastCenter = -0.1f;

// Where a view lies on the sheet, as fractions of it. shaders/car_body.glsl has the same numbers.
struct View {
  Rect area;
  vec2 origin;
  vec2 scale;  // what the extent spans
};

const View kSide{{{0, 0}, {1, 0.32f}}, {0.5f, 0}, {1, 0.32f}};
// The origin lies 0.015 inside the area, which leaves a strip for what is drawn past the centre
// line. With 1 m spanned, -0.1 m lands 0.0195 before the origin, so it fills the strip and the
// clip cuts the rest.
const View kTop{{{0, 0.32f}, {1, 0.53f}}, {0.5f, 0.335f}, {1, 0.195f}};
const View kRoof{{{0, 0.53f}, {1, 0.72f}}, {0.5f, 0.545f}, {1, 0.195f}};
// The negative height turns the view over: the ground is at the sheet's far edge and heights run
// back from it. The half width spans 0.25, so both sides of the car fit in the area.
const View kRear{{{0, 0.72f}, {0.5f, 1}}, {0.25f, 1}, {0.25f, -0.28f}};
const View kFront{{{0.5f, 0.72f}, {1, 1}}, {0.75f, 1}, {0.25f, -0.28f}};

float beltAt(const BodyDesign& body, float z) { return body.belt(body.along(z)); }

// The z of the pillar behind the front door.
float doorPost(const BodyDesign& body) {
  const CabinDesign& cabin = *body.cabin;
  return cabinPoint(body, cabin.pillars.empty() ? cabin.sideGlassStart + 0.06f : cabin.pillars.back(), 1).z;
}

void drawDoor(Painter& painter, const BodyDesign& body, float back, float front, float kick) {
  const float bottom = body.sill + body.cladding + 0.05f, backTop = beltAt(body, back), frontTop = beltAt(body, front);
  const std::vector<vec2> edge{{back, backTop}, {back - 0.02f, backTop - 0.25f},   {back + kick, bottom},
                               {front, bottom}, {front + 0.03f, frontTop - 0.25f}, {front - 0.03f, frontTop}};
  roundedLine(painter, edge, 0.12f).color(kSeam).stroke(kSeamWidth);
  const vec2 handle(back + 0.09f, backTop - body.shoulder - 0.054f);
  painter.rect(handle, {0.18f, 0.036f}, 0.018f).fill();
  painter.rect(handle + vec2(0.005f, 0.016f), {0.17f, 0.018f}, 0.009f).color(kChrome).fill();
}

void drawDoors(Painter& painter, const BodyDesign& body) {
  const float post = doorPost(body);
  // The hinge stays behind both the cabin's front and the front arch: with the axle at 1.3 and an
  // arch radius of 0.4 it is at 0.8 or less.
  const float hinge = std::min(body.cabin->frontZ - 0.38f, body.frontAxle - body.archRadius() - 0.1f);
  drawDoor(painter, body, post, hinge, body.cabin->doors > 1 ? 0.03f : 0.16f);
  if (body.cabin->doors > 1)
    drawDoor(painter, body, std::max(body.rearAxle + 0.13f, post - 0.95f), post - 0.02f, 0.45f);
}

// Follows the cabin's side from back to front where it rises clear of the belt, then returns along
// the belt. At least one sample must clear the belt, since front() and back() read the list.
std::vector<vec2> sideGlassOutline(const BodyDesign& body) {
  std::vector<vec2> outline;
  for (float station = body.cabin->sideGlassStart; station < 1; station += 0.004f) {
    const vec3 edge = cabinPoint(body, station, 1.85f) - kUp * 0.012f;
    if (edge.y > beltAt(body, edge.z) + 0.04f) outline.emplace_back(edge.z, edge.y);
  }
  const float back = outline.front().x + body.cabin->sideGlassKick;
  for (float z = outline.back().x; z > back; z -= 0.05f) outline.emplace_back(z, beltAt(body, z) + 0.03f);
  outline.emplace_back(back, beltAt(body, back) + 0.03f);
  return outline;
}

void drawSideGlass(Painter& painter, const BodyDesign& body) {
  const float post = doorPost(body), foot = beltAt(body, post);
  painter.polygon(sideGlassOutline(body), 0.05f).color(body.cabin->chromeFrames ? kChrome : kBlack).strokeKeep(0.032f);
  // The kept path serves as frame, pane and clip in turn, so seats and pillars cannot spill past
  // the pane.
  painter.linearGradient({0, foot}, {0, foot + 0.45f}, {{0, kDarkGlass}, {1, kLightGlass}}).fillKeep().save().clip();
  for (const float seat : {post + 0.22f, post - 0.75f}) {
    painter.rect({seat, foot - 0.05f}, {0.17f, 0.22f}, 0.06f).rect({seat - 0.02f, foot + 0.18f}, {0.12f, 0.11f}, 0.04f);
  }
  painter.color(kInterior).fill();
  for (const float station : body.cabin->pillars) {
    const float z = cabinPoint(body, station, 1).z;
    painter.line({{z + 0.03f, foot - 0.1f}, {z - 0.07f, foot + 1}}).color(rgb(0x060606)).stroke(0.085f);
  }
  painter.restore();
}

void drawPanelSeams(Painter& painter, const BodyDesign& body) {
  const float w = body.halfWidth, nose = body.length / 2;
  roundedLine(painter,
              {{body.cabin->frontZ - 0.3f, w * 0.76f},
               {body.frontAxle + 0.1f, w * 0.66f},
               {nose - 0.3f, w * 0.45f},
               {nose - 0.2f, 0}},
              0.15f);
  roundedLine(painter, {{body.cabin->rearZ + 0.3f, w * 0.68f}, {0.14f - nose, w * 0.62f}, {0.1f - nose, 0}}, 0.08f);
  painter.color(kSeam).stroke(kSeamWidth);
}

// A pane seen from above, between the station at its top edge and the one at its foot.
void drawScreen(Painter& painter, const BodyDesign& body, float top, float foot, float edgeGirth) {
  // Points on the centre line move to -0.2, so that the pane runs past it as the marks do.
  const auto above = [&](float station, float girth) {
    const vec3 point = cabinPoint(body, station, girth);
    return vec2(point.z, girth < kCabinGirth ? point.x : kPastCenter * 2);
  };
  std::vector<vec2> outline;
  // The outline runs from the centre line out along the top, down the side, then back in along the
  // foot. Dividing by 11 stops 9/11 of the way to the edge, as the middle loop adds the corners
  // itself.
  for (int step = 0; step < 10; ++step)
    outline.push_back(above(top, kCabinGirth - (kCabinGirth - edgeGirth) * fraction(step, 11)));
  for (int step = 0; step <= 8; ++step) outline.push_back(above(glm::mix(top, foot, fraction(step, 8)), edgeGirth));
  for (int step = 9; step >= 0; --step)
    outline.push_back(above(foot, kCabinGirth - (kCabinGirth - edgeGirth) * fraction(step, 11)));
  const float topZ = outline.front().x, footZ = outline.back().x, run = footZ - topZ;
  painter.polygon(outline, 0.05f).color(kBlack).strokeKeep(std::min(0.04f, std::abs(run) * 0.08f));
  painter.linearGradient({topZ, 0}, {footZ, 0}, {{0, kLightGlass}, {1, kDarkGlass}}).fillKeep().save().clip();
  // `run` is negative for a rear screen, so this scale mirrors the interior shapes as well as
  // letting them be given as fractions of the pane.
  painter.translate({topZ, 0}).scale({run, 1}).rect({0.36f, 0.24f}, {0.16f, 0.19f}, 0.06f);
  painter.rect({0.54f, 0.12f}, {0.6f, 0.43f}, 0.08f).color(kInterior).fill().restore();
}

void drawSide(Painter& painter, const BodyDesign& body) {
  painter.rect({-body.length, 0}, {2 * body.length, body.sill + body.cladding}).color(kTrim).fill();
  drawMarks(painter, body.side, std::identity());
  if (!body.cabin) return;
  drawDoors(painter, body);
  drawSideGlass(painter, body);
}

// Marks that start on the centre line of a top view are carried past it.
vec2 pastCenter(vec2 point) { return {point.x, point.y == 0 ? kPastCenter : point.y}; }

void drawTop(Painter& painter, const BodyDesign& body) {
  if (body.cabin) drawPanelSeams(painter, body);
  drawMarks(painter, body.top, pastCenter);
}

void drawRoof(Painter& painter, const BodyDesign& body) {
  if (!body.cabin) return;
  const CabinDesign& cabin = *body.cabin;
  // Filled marks are roof panels, which lie under the glass; lines are louvres, which lie over it.
  std::vector<Mark> panels, louvres;
  for (const Mark& mark : body.roof) (mark.width > 0 ? louvres : panels).push_back(mark);
  drawMarks(painter, panels, pastCenter);
  drawScreen(painter, body, cabin.windscreenTop, 1, 2.6f);
  // x is the foot's station and y the top's; a y of zero or less means there is no rear screen.
  if (cabin.rearScreen.y > 0) drawScreen(painter, body, cabin.rearScreen.y, cabin.rearScreen.x, 2.95f);
  drawMarks(painter, louvres, pastCenter);
}

void drawRear(Painter& painter, const BodyDesign& body) {
  drawMirroredMarks(painter, body.rear, [&](vec2 point) { return body.onEnd(-1, point); });
}

void drawFront(Painter& painter, const BodyDesign& body) {
  drawMirroredMarks(painter, body.front, [&](vec2 point) { return body.onEnd(1, point); });
}

}  // namespace

vec4 sheetExtent(const BodyDesign& body) {
  const Bounds bounds = body.bounds();
  float endHeight = 0;
  for (const vec2 key : body.belt.keys) endHeight = std::max(endHeight, key.y);
  // Rear marks may stand higher than the belt: one at 1.2 m over a 0.95 m belt makes the end views
  // 1.35 m high.
  for (const Mark& mark : body.rear) {
    for (const vec2 point : mark.points) endHeight = std::max(endHeight, body.onEnd(-1, point).y);
  }
  return {body.length + 0.2f, bounds.max.y + 0.08f, bounds.max.x + 0.1f, endHeight + 0.15f};
}

Texture makeBodySheet(const BodyDesign& body, Fineness fineness) {
  const vec2 size = vec2(1, kSheetAspect) * byFineness(fineness, 512.f, 512.f, 768.f, 1024.f);
  const vec4 extent = sheetExtent(body);
  Painter painter{ivec2(size)};
  const auto drawView = [&](const View& view, vec2 metres, void (*draw)(Painter&, const BodyDesign&)) {
    painter.save().rect(glm::round(view.area.min * size), glm::round(view.area.size() * size)).clip();
    // The scale is in pixels per metre: a 4.4 m body spans 4.6 m, so on a sheet 1024 pixels wide a
    // metre along it takes about 223. Save and restore keep one view's clip and scale from the
    // next.
    draw(painter.translate(view.origin * size).scale(view.scale * size / metres), body);
    painter.restore();
  };
  drawView(kSide, {extent.x, extent.y}, drawSide);
  drawView(kTop, {extent.x, extent.z}, drawTop);
  drawView(kRoof, {extent.x, extent.z}, drawRoof);
  drawView(kRear, {extent.z, extent.w}, drawRear);
  drawView(kFront, {extent.z, extent.w}, drawFront);
  return {.bitmap = painter.bitmap(), .mipmaps = true};
}

}  // namespace cc
