/*
 * Supplies what the other effects are built from: a way to add an emitter, four painted sprite
 * shapes and recipes for smoke, sparks, fire and bursts. A shape is a function from a place to its
 * coverage, which is painted once as the alpha of a white picture and then cached.
 */
#include "content/models/effects/parts.h"

#include "platform/base/content_cache.h"
#include "platform/render/painter.h"

namespace cc::effects {
namespace {

// `coverage` is given places from -1 to 1.
TexturePtr shape(std::string_view name, int side, float (*coverage)(vec2)) {
  // The name is the cache's key, so two shapes must not share one.
  return cached(fmt::format("effects/{}", name), [&] {
    Painter painter{ivec2(side)};
    painter.eachPixel([&](ivec2 pixel, Color) {
      // Takes the pixel's middle, which keeps the picture symmetrical: with a side of 64 the
      // places run from -0.984 to 0.984.
      return Color(1, 1, 1, clamp01(coverage((vec2(pixel) + 0.5f) * (2.f / side) - 1.f)));
    });
    return Texture{.bitmap = painter.bitmap()};
  });
}

float falloff(float distance, float radius) { return 1 - glm::smoothstep(0.f, radius, distance); }

}  // namespace

Ref<ParticleSystem> addEmitter(Ref<Object> parent, std::string name, const Setup& setup) {
  Ref<ParticleSystem> particles;
  // assemble() holds back the waking until the setup has run, so flags such as playOnEnable count
  // from the start.
  assemble([&] {
    particles = newObject(std::move(name), parent)->add<ParticleSystem>();
    setup(*particles);
  });
  return particles;
}

TexturePtr puffTexture() {
  return shape("puff", 64, [](vec2 place) {
    float clear = 1 - 0.6f * falloff(length(place), 0.95f);
    for (int lump = 0; lump < 9; ++lump) {
      const float angle = lump * 2.4f;
      const float out = 0.24f + 0.04f * lump;
      // Lumps are combined by multiplying what each lets through, so overlaps never exceed full
      // cover. Distance out and radius add up to 0.95, which keeps every lump inside the sprite.
      clear *= 1 - 0.55f * falloff(distance(place, vec2(std::cos(angle), std::sin(angle)) * out), 0.95f - out);
    }
    return 1 - clear;
  });
}

TexturePtr starTexture() {
  return shape("star", 64, [](vec2 place) {
    // The sum of roots makes a four-pointed star: it reaches 1 at the tips on the axes, but
    // already at 0.25, 0.25 on the diagonal.
    const float rays = std::sqrt(std::abs(place.x)) + std::sqrt(std::abs(place.y));
    return clamp01((1 - rays) * 5) + 0.4f * falloff(length(place), 0.7f);
  });
}

TexturePtr ringTexture() {
  return shape("ring", 128, [](vec2 place) {
    const float inside = 0.92f - length(place);
    // Both sides give 1 at the rim, so they meet without a step. Outside it fades within 0.05,
    // still short of the picture's edge.
    return inside < 0 ? falloff(-inside, 0.05f) : 0.7f * falloff(inside, 0.07f) + 0.3f * falloff(inside, 0.4f);
  });
}

TexturePtr paperTexture() {
  return shape("paper", 16, [](vec2 place) { return std::abs(place.x) < 0.5f && std::abs(place.y) < 0.85f ? 1.f : 0; });
}

void makeSmoke(ParticleSystem& smoke) {
  smoke.texture = puffTexture();
  smoke.blend = Blend::Alpha;
  smoke.spin = {-70, 70};
  smoke.fadeIn = 0.08f;
  smoke.endScale = 3;
}

void makeSparks(ParticleSystem& sparks) {
  sparks.startColors = {rgb(0xFFF4C8), rgb(0xFFD060), rgb(0xFFA838)};
  sparks.endTint = {1, 0.5f, 0.15f, 0.5f};
  sparks.cover = 0.6f;
  sparks.spreadDegrees = 180;
  sparks.stretchSeconds = 0.04f;
  sparks.gravity = {0, -12, 0};
}

void makeFire(ParticleSystem& fire) {
  fire.texture = puffTexture();
  fire.cover = 0.5f;
  fire.spin = {-200, 200};
  fire.startColors = {rgb(0xFFE070), rgb(0xFFA828), rgb(0xFF6010)};
  fire.endTint = {1, 0.2f, 0.05f, 0};
}

// Sets only fields that the three recipes above leave alone, so it can be combined with them in
// either order.
void makeBurst(ParticleSystem& particles, int count) {
  particles.looping = false;
  particles.duration = 0.01f;
  particles.rate = 0;
  particles.burst = count;
}

}  // namespace cc::effects
