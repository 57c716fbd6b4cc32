/*
 * Builds the showroom, a round room with a turntable, from pictures and reflections that are
 * computed here and cached. The floor is slightly see-through and is drawn after a mirrored copy
 * of the wall below it, which makes it look polished. The picture makers double as load jobs, so
 * running garageRoomJobs first leaves buildGarageRoom to find them ready. The studio light can
 * also be added to another stage by itself.
 */
#include "content/models/garage_room.h"

#include "content/models/mesh_builder.h"
#include "content/models/scenery/noise.h"
#include "content/models/scenery/pixels.h"
#include "menu/animation/new_jelly.h"
#include "menu/animation/simple_motions.h"
#include "platform/base/content_cache.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/painter.h"

namespace cc {
namespace {

using namespace scenery;

constexpr float kRadius = kGarageRoomRadius;
constexpr float kHeight = 7;
constexpr float kTurntable = 3.1f;
// The picture goes six times round the wall. The wall's 72 sides divide by it, giving 12 sides to
// each repeat.
constexpr int kWallRepeats = 6;
constexpr uint32_t kCyan = 0x22D8FF;
constexpr uint32_t kPink = 0xFF3CB4;
constexpr uint32_t kCeiling = 0x080C1A;

// Colour at a distance from the middle in metres. The noise on the turntable depends on the radius
// alone, so it comes out as fine concentric rings, like turned metal.
Color floorColor(float radius) {
  Color color = radius < kTurntable ? shade(blend(0x707C98, 0x30384C, ramp(0.5f, kTurntable, radius)),
                                            0.96f + 0.05f * noise({radius * 70, 0}))
                                    : blend(0x2C3858, 0x0C1224, ramp(1, 10, radius));
  // Light is added with no alpha of its own: a glow that peaks 0.1 outside the turntable's edge,
  // and a fainter one near the wall.
  color += rgb(kCyan, 0) *
           (0.4f * std::exp(-std::abs(radius - kTurntable - 0.1f) * 5) + 0.12f * ramp(kRadius - 2.5f, kRadius, radius));
  // The missing 0.23 is what lets the reflections under the floor show through.
  return withAlpha(color, 0.77f);
}

// A quarter of the floor, with the room's middle in the top left corner.
Texture paintFloor() {
  constexpr int kPixels = 1152;
  constexpr float kPerMetre = kPixels / kRadius;
  Painter pen({kPixels, kPixels});
  pen.eachPixel([](ivec2 pixel, Color) {
    // A faint grain, different for each pixel, hides the bands that such slow, dark gradients
    // would show.
    return floorColor(glm::length(vec2(pixel)) / kPerMetre) + vec4(vec3(hash(pixel.x, pixel.y) - 0.5f) / 160.f, 0);
  });
  pen.scale(vec2(kPerMetre)).color(rgb(0x90B0FF, 0.09f));
  // Starting at half a step keeps the spacing across the mirrored quarters: the lines at -0.75 and
  // 0.75 are 1.5 apart like the rest.
  for (float offset = 0.75f; offset < kRadius; offset += 1.5f) {
    // Where a line leaves the circle of 3.45 round the turntable. At an offset of 0.75 it starts
    // at about 3.37; at 3.75 it misses the circle, and the max() avoids the root of a negative
    // number.
    const float clear = kTurntable + 0.35f, from = std::sqrt(std::max(0.f, clear * clear - offset * offset));
    pen.line({{offset, from}, {offset, kRadius}}).line({{from, offset}, {kRadius, offset}});
  }
  pen.stroke(0.025f).color(rgb(0x05070E)).circle({0, 0}, kTurntable + 0.02f).stroke(0.06f);
  pen.color(rgb(0x8AF0FF)).circle({0, 0}, kTurntable + 0.1f).stroke(0.05f);
  pen.color(rgb(kCyan, 0.3f));
  // The arcs cover 8 to 37 and 53 to 82 degrees, with equal gaps about the axes and the diagonal,
  // so the mirrored quarters join into an even ring of eight.
  for (const float from : {8.f, 53.f}) pen.arc({0, 0}, 7.4f, from, from + 29).stroke(0.06f);
  pen.color(rgb(0xFFFFFF, 0.22f));
  // Starting at 2.5 keeps ticks off the seams, where they would be drawn by two quarters. 18 here
  // make 72 all round.
  for (float degrees = 2.5f; degrees < 90; degrees += 5) {
    const vec2 outward(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    pen.line({outward * (kTurntable - 0.2f), outward * (kTurntable - 0.09f)}).stroke(0.016f);
  }
  // Clamped, so that filtering at the room's middle doesn't pick up colour from the picture's far
  // edge.
  return {pen.bitmap(), Texture::Wrap::Clamp, true};
}

void neonTube(Painter& pen, float x, Color color) {
  const std::vector<vec2> tube{{x + 96, 150}, {x, 600}};
  // Thirteen faint strokes, from 12 to 156 wide, lie on top of each other. Only the middle gets
  // them all, about a quarter of full cover, so the halo thins outward.
  for (int i = 1; i < 14; ++i) pen.color(withAlpha(color, 0.022f)).line(tube).stroke(float(i) * 12);
  pen.color(color).line(tube).stroke(11).color(rgb(0xFFFFFF, 0.85f)).line(tube).stroke(4.5f);
}

Texture paintWall() {
  constexpr vec2 kSize{1360, 700}, kPanel{170, 130};
  // The lean matches the neon tubes, which shift by 96 over a height of 450.
  constexpr float kSkirting = 650, kLean = 0.213f;
  Painter pen(kSize);
  pen.linearGradient({0, 0}, {0, kSize.y}, {{0, rgb(kCeiling)}, {1, rgb(0x1A2852)}}).paint();
  // Eight panels of 170 fill the width of 1360. The extra columns cover the gaps that the slant
  // leaves at the sides.
  for (int column = -1; column < 10; ++column) {
    for (int row = 0; row < 5; ++row) {
      const vec2 corner =
          vec2(float(column) * kPanel.x - float(row + 1) * kPanel.y * kLean, float(row) * kPanel.y) + 3.f;
      pen.rect(corner, kPanel - 6.f, 4, kPanel.y * kLean)
          .color(rgb(0x6080D0, 0.02f + 0.07f * hash(column & 7, row)))
          .fillKeep();
      pen.color(rgb(0, 0.3f)).stroke(2.5f);
    }
  }
  for (const float x : {125.f, 295.f, 805.f, 975.f}) neonTube(pen, x, rgb(kCyan));
  neonTube(pen, 635, rgb(kPink));
  // Painted last, to cover the panels' lower edge and the end of the tubes' halo.
  pen.color(rgb(0x070A14))
      .rect({0, kSkirting}, kSize)
      .fill()
      .color(rgb(kCyan, 0.7f))
      .rect({0, kSkirting - 3}, {kSize.x, 3})
      .fill();
  return {pen.bitmap(), Texture::Wrap::Repeat};
}

// Softboxes overhead and strips round the walls, which draw long highlights down a car's flanks.
vec3 studioLight(vec3 direction) {
  // The bearing is 0 toward +z and jumps from pi to -pi straight behind, so a light laid across
  // that direction would show a seam.
  const float bearing = std::atan2(direction.x, direction.z), up = direction.y;
  vec3 light = vec3(0.02f, 0.03f, 0.06f) + vec3(0.5f, 0.58f, 0.8f) * ramp(-0.01f, 0.01f, up) * ramp(0.4f, -0.1f, up);
  if (up > 0.1f) {
    // Where the direction meets a flat ceiling one unit up: 45 degrees to the side gives x = 1.
    // This gives the lamps straight edges, and the test above keeps the division away from the
    // horizon.
    const vec2 ceiling = vec2(direction.x, direction.z) / up;
    const float softbox = band(ceiling.x, 0, 0.55f, 0.03f) * band(ceiling.y, 0, 1.5f, 0.3f) *
                          (0.25f + 0.6f * ramp(-0.6f, 0.6f, ceiling.x));
    const float strips = band(ceiling.y, 0, 3.2f, 1) *
                         (band(ceiling.x, 1.35f, 0.16f, 0.03f) + 0.7f * band(ceiling.x, -1.7f, 0.22f, 0.04f));
    // Values far above 1 keep the lamps bright even in a weak reflection.
    light += vec3(5, 5.1f, 5.4f) * (softbox + strips);
  }
  light += band(up, 0.1f, 0.045f, 0.01f) * (vec3(4, 4.2f, 4.6f) * band(bearing, 1.6f, 0.8f, 0.5f) +
                                            vec3(2.6f, 2.2f, 2) * band(bearing, -2.1f, 0.7f, 0.3f));
  light += ramp(0, 0.1f, up) * ramp(0.45f, 0.2f, up) *
           (vec3(0.2f, 2.2f, 3.4f) * band(bearing, -0.5f, 0.35f, 0.2f) +
            vec3(1.2f, 1.5f, 2.4f) * band(bearing, 0.45f, 0.2f, 0.2f));
  return light + vec3(0.02f, 0.22f, 0.36f) * band(up, -0.42f, 0.02f, 0.03f);
}

MeshPtr floorMesh() {
  MeshBuilder builder;
  // Each quad starts at the room's middle and runs to one corner, so the one painted quarter is
  // mirrored into a whole floor.
  for (const float x : {-kRadius, kRadius}) {
    for (const float z : {-kRadius, kRadius}) builder.texturedQuad(vec3(0), {x, 0, 0}, {x, 0, z}, {0, 0, z}, kUp);
  }
  return builder.build();
}

// The wall from the floor to `height`, where it has the colour `end`. Below the floor it is its own mirror image.
MeshPtr wallMesh(float height, Color end) {
  constexpr int kSides = 72;
  constexpr float kMargin = 0.005f;  // keeps the picture's top from wrapping round to its bottom
  MeshBuilder builder;
  // Runs one past the last side. The closing column sits where the first does but carries texture
  // position 6 instead of 0, or the last side would squeeze all six repeats in backwards.
  for (int side = 0; side <= kSides; ++side) {
    // At a height of 7 the row is 0.005, just below the picture's top. At -2.8 it is 0.605, so the
    // reflection shows only the lowest 40% of the wall.
    const float round = float(side) / kSides, row = 1 - std::abs(height) / kHeight + kMargin;
    const vec3 outward = angleAxis(360 * round, kUp) * kForward;
    builder.paint(Color(1), {round * kWallRepeats, 1 - kMargin, 0, 0}).vertex(outward * kRadius, -outward);
    builder.paint(end, {round * kWallRepeats, row, 0, 0}).vertex(outward * kRadius + kUp * height, -outward);
  }
  return builder.grid(0, kSides + 1, 2).build();
}

MeshPtr ceilingMesh() {
  MeshBuilder builder;
  // Reaches 0.2 past the wall, so no gap shows where they meet. The light rings hang 0.1 lower, to
  // stay clear of the same plane.
  builder.paint(rgb(kCeiling)).lathe({{0, kHeight}, {kRadius + 0.2f, kHeight}}, 24);
  for (const auto& [radius, color] : {std::pair(3.2f, 0xF0F8FFu), {7.f, kCyan}, {11.f, 0x3858A8u}}) {
    builder.paint(rgb(color)).lathe({{radius, kHeight - 0.1f}, {radius + 0.25f, kHeight - 0.1f}}, 48);
  }
  return builder.build();
}

// A four-pointed glint with a soft glow round it.
Texture paintSparkle() {
  constexpr float kPixels = 128, kMiddle = kPixels / 2, kWaist = 5;
  Painter pen{ivec2(kPixels)};
  pen.circle(vec2(kMiddle), kMiddle * 0.5f)
      .radialGradient(vec2(kMiddle), kMiddle * 0.5f, {{0, rgb(0xFFFFFF, 0.7f)}, {1, rgb(0xFFFFFF, 0)}})
      .fill();
  // Two thin diamonds, 128 long and 10 wide, cross in the middle and fade out toward the picture's
  // edge.
  for (const vec2 along : {vec2(1, 0), vec2(0, 1)}) {
    const vec2 across(along.y, along.x);
    pen.polygon({vec2(kMiddle) - along * kMiddle, vec2(kMiddle) + across * kWaist, vec2(kMiddle) + along * kMiddle,
                 vec2(kMiddle) - across * kWaist})
        .radialGradient(vec2(kMiddle), kMiddle, {{0, rgb(0xFFFFFF)}, {1, rgb(0xFFFFFF, 0)}})
        .fill();
  }
  return {.bitmap = pen.bitmap(), .mipmaps = true};
}

TexturePtr floorPicture() {
  return cached("garage/floor", [] { return repaintable(paintFloor); });
}
TexturePtr wallPicture() {
  return cached("garage/wall", [] { return repaintable(paintWall); });
}
CubeMapPtr reflections() {
  return cached("garage/reflections", [] { return shadeReflections(256, studioLight); });
}

TexturePtr sparklePicture() { return cached("garage/sparkle", paintSparkle); }

MaterialPtr pictured(TexturePtr picture, Blend blend, int queue) {
  const auto material = std::make_shared<Material>(Material{.shader = "unlit", .blend = blend, .queue = queue});
  material->set("_MainTex", picture);
  return material;
}

// Glints that twinkle round the rim of the turntable. They share one material, which the first of them shimmers, and
// each turns to face the camera.
void addSparkles(Ref<Object> room) {
  struct Glint {
    float degrees, height, size;
  };
  constexpr Glint kGlints[] = {{18, 0.06f, 0.5f},   {62, 0.1f, 0.36f},   {131, 0.04f, 0.46f}, {176, 0.08f, 0.34f},
                               {224, 0.05f, 0.52f}, {268, 0.12f, 0.38f}, {309, 0.04f, 0.44f}, {343, 0.09f, 0.34f}};
  const auto material = std::make_shared<Material>(
      Material{.shader = "shimmer", .blend = Blend::Additive, .cull = Cull::None, .queue = renderQueue::kTransparent});
  material->set("_MainTex", sparklePicture()).set("_Color", vec4(rgb(0xB8F4FF)));
  for (int index = 0; const Glint& glint : kGlints) {
    const float r = glint.size / 2;
    MeshBuilder builder;
    // Gives the glints fractions from 0 to 7/8, carried in their vertices, as they can't differ by
    // a material that they share.
    builder.paint(Color(1), {0, 0, float(index++) / std::size(kGlints), 0});
    builder.texturedQuad({-r, r, 0}, {r, r, 0}, {r, -r, 0}, {-r, -r, 0}, -kForward);
    const Ref<MeshRenderer> sparkle = addMesh(room, "Sparkle", builder.build(), material);
    // At a radius of 3.2, which is where the floor's bright ring is painted.
    sparkle->object()->setPosition(angleAxis(glint.degrees, kUp) * kForward * (kTurntable + 0.1f) + kUp * glint.height);
    sparkle->object()->add<BillBoard>();
    // The index has already been raised by the paint() call, so 1 means the first glint.
    if (index == 1) sparkle->object()->add<NewJelly>();
  }
}

}  // namespace

LoadJobs garageRoomJobs() { return {floorPicture, wallPicture, reflections, sparklePicture}; }

Ref<Object> buildGarageRoom() {
  const Ref<Object> room = newObject("Garage room");
  // The floor's queue comes after that of the wall and its reflection. Drawn before them, it would
  // have nothing to blend with.
  addMesh(room, "Floor", floorMesh(), pictured(floorPicture(), Blend::Alpha, renderQueue::kGround));
  addMesh(room, "Wall", wallMesh(kHeight, Color(1)), pictured(wallPicture(), Blend::Opaque, renderQueue::kGround - 1));
  // It fades out before it can streak the turntable.
  addMesh(room, "Wall's reflection", wallMesh(-2.8f, Color(0)),
          pictured(wallPicture(), Blend::Additive, renderQueue::kGround - 1));
  addMesh(room, "Ceiling", ceilingMesh(), std::make_shared<Material>(Material{"unlit"}));
  addStudioLight(room);
  addSparkles(room);
  return room;
}

void addStudioLight(Ref<Object> stage) {
  const Ref<Atmosphere> air = stage->add<Atmosphere>();
  air->sunDirection = glm::normalize(vec3(0.25f, 0.85f, 0.4f));
  air->sunLight = {0.75f, 0.71f, 0.64f};
  air->skyLight = {0.4f, 0.43f, 0.54f};
  air->groundLight = {0.11f, 0.14f, 0.2f};
  // The cube map is cached, so further stages share the one made for the room.
  air->reflections = reflections();
}

}  // namespace cc
