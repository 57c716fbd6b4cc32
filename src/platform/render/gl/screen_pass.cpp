/*
 * Runs picture effects by drawing a shape into one target while a shader reads another on
 * kScreenUnit. run() is the common last step, and the other methods choose its shader, shape and
 * targets. A texture must not be read while it is drawn into, so streak() works from a copy and
 * blur() alternates between two small targets.
 */
#include "platform/render/gl/screen_pass.h"

namespace cc::gl {
namespace {

constexpr uint32_t kRimSides = 16;
constexpr float kBlurStepPerStrength = 1.f / 260;  // of the picture's height

// A ring from an ellipse around the car and the road ahead to beyond the corners. Alpha is how much streak shows.
Mesh rimMesh() {
  const vec2 center(0, -0.12f);
  const vec2 clearRadii(0.45f, 0.72f);
  // Each pair is a scale and an alpha: streaks start at nothing on the inner ellipse, are full at
  // 1.5 times its size and stay so outwards. At 4 times, the radii are 1.8 and 2.88, which takes
  // in the corners at 1.
  const std::array<vec2, 3> scalesAndAlphas{{{1, 0}, {1.5f, 1}, {4, 1}}};
  Mesh mesh;
  for (const vec2 ring : scalesAndAlphas) {
    for (uint32_t side = 0; side < kRimSides; ++side) {
      const float angle = 2 * kPi * side / kRimSides;
      const vec2 place = center + vec2(std::cos(angle), std::sin(angle)) * clearRadii * ring.x;
      mesh.vertices.push_back({.position = vec3(place, 0), .color = Color(ring.y)});
    }
  }
  for (uint32_t i = 0; i < 2 * kRimSides; ++i) {
    // Closes each ring on itself: after 15 comes 15 - 15 + 0 = 0, and after 31 comes 31 - 15 + 0 =
    // 16.
    const uint32_t next = i - i % kRimSides + (i + 1) % kRimSides;
    mesh.indices.insert(mesh.indices.end(), {i, next, i + kRimSides, next, next + kRimSides, i + kRimSides});
  }
  return mesh;
}

}  // namespace

ScreenPass::ScreenPass(Device& device) : device_(device), rim_(rimMesh()) {
  whole_.vertices = {{{-1, -1, 0}}, {{1, -1, 0}}, {{1, 1, 0}}, {{-1, 1, 0}}};
  whole_.indices = {0, 1, 2, 0, 2, 3};
}

void ScreenPass::stretch(const Target& from, const Target& to) { run({.shader = "screen_copy"}, whole_, from, to); }

void ScreenPass::smoothEdges(const Target& from, const Target& to) {
  // The step is half a texel in texture coordinates, 0.0005 across for a picture 1000 wide.
  run(Material{.shader = "screen_smooth"}.set("_Step", vec4(0.5f / vec2(from.size()), 0, 0)), whole_, from, to);
}

void ScreenPass::streak(const Target& picture, float amount) {
  picture.copyTo(copy_.resize(picture.size()));
  copy_.bindTexture(kScreenUnit);
  // Unfiltered reads are far cheaper, and the smear hides the difference.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  run(Material{.shader = "screen_streak", .blend = Blend::Alpha}.set("_Amount", amount), rim_, copy_, picture);
}

// Shrinks in two halvings, then blurs sideways into across_ and vertically back into quarter_. The
// answer is this pass's own target, so the next blur() overwrites it.
const Target& ScreenPass::blur(const Target& from, float strength) {
  from.copyTo(half_.resize(from.size() / 2));
  stretch(half_, quarter_.resize(from.size() / 4));
  const float step = strength * kBlurStepPerStrength;
  // Makes the step equally long both ways: at 1600 by 800 a step of 0.01 is 8 rows, and 0.01 / 2
  // of the width is 8 columns.
  const float aspect = float(from.size().x) / from.size().y;
  Material effect{.shader = "screen_blur"};
  run(effect.set("_Step", vec4(step / aspect, 0, 0, 0)), whole_, quarter_, across_.resize(quarter_.size()));
  run(effect.set("_Step", vec4(0, step, 0, 0)), whole_, across_, quarter_);
  return quarter_;
}

void ScreenPass::run(const Material& effect, const Mesh& shape, const Target& from, const Target& to) {
  to.drawInto();
  from.bindTexture(kScreenUnit);
  device_.use(effect);
  device_.draw(shape, 0, shape.indices.size());
}

}  // namespace cc::gl
