/*
 * Paints small side and top pictures of a car from its body design. A view is made of two sprites
 * of the same shape: the bare body in greys, and over it the details in their own colours, such as
 * decal, glass and wheels. The body layer is requested with decal 0 whatever the car wears, so all
 * decals of a body share it.
 */
#include "content/models/vehicle/body_design.h"
#include "content/models/vehicle/decals.h"
#include "content/screens/garage/thumbnails.h"
#include "platform/base/content_cache.h"
#include "platform/render/painter.h"

// Both views are drawn in metres, with the nose to the right and y up.
namespace cc::thumbnails {
namespace {

constexpr int kSteps = 32;
const vec2 kSideShape{150, 50}, kTopShape{150, 60};
const Color kGlass = rgb(0x16233F), kRubber = rgb(0x0A0C12), kAlloy = rgb(0xC4CAD6);

using Outline = std::vector<vec2>;

// Adds the points that `at` gives from one fraction to another.
template <class At>
void trace(Outline& outline, float from, float to, At at) {
  // Gives 33 points, both ends included. `from` may be the larger, which walks backward.
  for (int step = 0; step <= kSteps; ++step) outline.push_back(at(glm::mix(from, to, float(step) / kSteps)));
}

// From 0 at the tail to 1 at the nose, with z = 0 in the middle: on a body 4 m long, 0.25 is z =
// -1.
float zAlong(const BodyDesign& body, float along) { return (along - 0.5f) * body.length; }
float zInCabin(const BodyDesign& body, float along) { return glm::mix(body.cabin->rearZ, body.cabin->frontZ, along); }

// One loop, up the tail, along the belt and down the nose; closing the polygon draws the
// underside.
Outline flankOf(const BodyDesign& body) {
  Outline outline{{zAlong(body, 0.03f), body.sill + 0.06f}, {zAlong(body, 0), body.sill + 0.25f}};
  trace(outline, 0.01f, 0.99f, [&](float along) { return vec2(zAlong(body, along), body.belt(along)); });
  outline.insert(outline.end(), {{zAlong(body, 1), body.sill + 0.25f}, {zAlong(body, 0.99f), body.sill}});
  return outline;
}

// The cabin down to the belt, or with an inset its side glass.
Outline cabinOf(const BodyDesign& body, float from, float to, float inset) {
  // The belt is given along the body, so the cabin's fraction is turned into z and back. Without
  // an inset the edge lies 2 cm under the belt, where the flank painted later hides the seam; an
  // inset of 0.07 brings it to within 3 mm of the belt.
  const auto belt = [&](float along) { return body.belt(body.along(zInCabin(body, along))) + inset / 4 - 0.02f; };
  Outline outline;
  trace(outline, from, to, [&](float along) {
    // Where the inset roof would dip below the belt, the outline closes to no height instead of
    // crossing itself.
    return vec2(zInCabin(body, along), std::max(belt(along), body.cabin->roof(along) - inset));
  });
  trace(outline, to, from, [&](float along) { return vec2(zInCabin(body, along), belt(along)); });
  return outline;
}

// One half of a decal sheet, stretched over a rectangle whose `corner` takes the half's top left.
void drawDecalHalf(Painter& pen, int decal, int half, vec2 corner, vec2 size) {
  const std::vector<TexturePtr> sheets = decalTextures();
  // Makes the rectangle 100 by 100 units whatever its size. A negative size mirrors the picture,
  // and both callers rely on this.
  pen.save().translate(corner).scale(size / 100.f).rect({0, 0}, {100, 100}).clip();
  // The sheet is 216 units tall with two halves of 108: half 0 shows rows 4 to 104, half 1 rows
  // 112 to 212, which leaves out a border of 4.
  pen.draw(at(sheets, decal)->bitmap, {0, -4 - 108.f * float(half)}, {100, 216}).restore();
}

void paintSide(Painter& pen, const BodyDesign& body, int) {
  pen.polygon(cabinOf(body, 0, 1, 0)).color(rgb(0xE8E8E8)).fill();
  pen.polygon(flankOf(body), 0.05f)
      .linearGradient({0, 0.8f}, {0, body.sill}, {{0, Color(1)}, {1, rgb(0xA0A0A0)}})
      .fill();
}

void detailSide(Painter& pen, const BodyDesign& body, int decal) {
  const float belt = body.belt(0.4f);
  pen.save().polygon(flankOf(body), 0.05f).clip();
  // The height is negative, as the sill is below the belt and y points up here; that turns the
  // decal the right way up.
  drawDecalHalf(pen, decal, 0, {-body.length / 2, belt}, {body.length, body.sill - belt});
  pen.ellipse({zAlong(body, 0.97f), body.belt(0.97f) - 0.08f}, {0.22f, 0.055f}).color(rgb(0xE8F6FF)).fill();
  pen.ellipse({zAlong(body, 0.01f), body.belt(0.01f) - 0.13f}, {0.18f, 0.055f}).color(rgb(0xFF2840)).fill();
  // Still clipped to the flank, so the dark arches end at the body's edge. The wheels come after
  // the restore because they reach below it.
  for (const float axle : {body.rearAxle, body.frontAxle})
    pen.circle({axle, body.wheelRadius}, body.archRadius() + 0.02f).color(kRubber).fill();
  pen.restore();
  pen.polygon(cabinOf(body, body.cabin->sideGlassStart, 0.96f, 0.07f)).color(kGlass).fill();
  if (body.wing) {
    const vec2 wing = body.wing->place;
    pen.line({wing - vec2(0.2f, -0.03f), wing + vec2(0.14f, 0)})
        .line({wing, wing - vec2(-0.06f, 0.2f)})
        .color(rgb(0x8894AC))
        .stroke(0.06f);
  }
  for (const float axle : {body.rearAxle, body.frontAxle}) {
    const vec2 hub(axle, body.wheelRadius);
    pen.circle(hub, body.wheelRadius).color(kRubber).fill();
    pen.circle(hub, body.wheelRadius * 0.62f).color(kAlloy).stroke(0.06f).circle(hub, 0.08f).fill();
  }
}

Painter& planOf(Painter& pen, const BodyDesign& body) {
  return pen.rect({-body.length / 2, -body.halfWidth}, {body.length, 2 * body.halfWidth}, 0.55f);
}

void paintTop(Painter& pen, const BodyDesign& body, int) {
  const Color edge = rgb(0xB0B0B0);
  planOf(pen, body)
      .linearGradient({0, -body.halfWidth}, {0, body.halfWidth},
                      {{0, edge}, {0.3f, Color(1)}, {0.7f, Color(1)}, {1, edge}})
      .fill();
}

void detailTop(Painter& pen, const BodyDesign& body, int decal) {
  planOf(pen, body).clip();
  // Both passes start at the centre line and go outward, so the second side is the mirror image of
  // the first.
  for (const float side : {-1.f, 1.f})
    drawDecalHalf(pen, decal, 1, {-body.length / 2, 0}, {body.length, side * body.halfWidth});
  const auto screen = [&](float roofEnd, float foot) {
    // Both arguments are fractions of the cabin's length; the glass is narrower at the roof, 1.1
    // m, than at its foot, 1.44 m.
    const float roofZ = zInCabin(body, roofEnd), footZ = zInCabin(body, foot);
    pen.polygon({{roofZ, -0.55f}, {footZ, -0.72f}, {footZ, 0.72f}, {roofZ, 0.55f}}, 0.14f).color(kGlass).fill();
  };
  screen(body.cabin->windscreenTop, 0.95f);
  screen(body.cabin->rearScreen.y, body.cabin->rearScreen.x + 0.06f);
}

using Layer = void (*)(Painter&, const BodyDesign&, int decal);

// `ground` is where y = 0 lies, as a share of the picture's height.
Sprite layer(std::string_view name, Layer draw, vec2 shape, float ground, const std::string& bodyName, int decal) {
  constexpr float kMetresAcross = 5.2f;
  // Loaded once for a body and shared by its layers.
  const auto body = cached("design " + bodyName, [&] { return loadBodyDesign(bodyName); });
  const auto paint = [=](Painter& pen, vec2 size) {
    // Width sets the scale for both axes, so cars keep their proportions and their sizes relative
    // to one another: 150 units for 5.2 m is about 29 to the metre. The -1 turns y upward.
    draw(pen.translate(size * vec2(0.5f, ground)).scale(vec2(1, -1) * size.x / kMetresAcross), *body, decal);
  };
  // The key must name all that the painting depends on, or two different pictures would share one
  // sprite.
  return spriteOf({.key = fmt::format("{} {} {}", name, bodyName, decal), .paint = paint, .shape = shape, .margin = 4});
}

}  // namespace

Car sideView(const std::string& body, int decal) {
  // Ground 1 puts y = 0, where the wheels stand, at the bottom edge; the top view uses 0.5, as its
  // y = 0 is the car's centre line.
  return {layer("car side", paintSide, kSideShape, 1, body, 0),
          layer("car side details", detailSide, kSideShape, 1, body, decal)};
}

Car topView(const std::string& body, int decal) {
  return {layer("car top", paintTop, kTopShape, 0.5f, body, 0),
          layer("car top details", detailTop, kTopShape, 0.5f, body, decal)};
}

}  // namespace cc::thumbnails
