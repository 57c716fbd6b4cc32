/*
 * Builds the two visible parts of a searchlight: a glowing cone of light and a round sight that
 * lies flat on the road. Meshes and picture come from the cache and are shared, while each call
 * makes its own material, so one beam or sight can be altered alone.
 */
#include "content/models/searchlight.h"

#include "content/models/mesh_builder.h"
#include "platform/base/content_cache.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/painter.h"

namespace cc {
namespace {

constexpr float kBeamLength = 46;
constexpr float kBeamRadius = 1.9f;
constexpr int kBeamRings = 8;
constexpr float kSightRadius = 2.7f;
constexpr float kSightPixels = 256;

// A cone along +z with its narrow end at the origin, so turning the object aims the beam.
Mesh makeBeam() {
  MeshBuilder builder;
  builder.loft(kBeamRings, 14, [](float along, float around) {
    const float radius = glm::mix(0.12f, kBeamRadius, along);
    return vec3(radius * std::cos(2 * kPi * around), radius * std::sin(2 * kPi * around), kBeamLength * along);
  });
  builder.edit(0, [](Vertex& vertex) {
    const float left = 1 - vertex.position.z / kBeamLength;
    // Alpha falls with the square of the distance left: 0.22 at the source, 0.07 halfway, 0.02 at
    // the end. Colour is interpolated between rings, so the curve needs several of them.
    vertex.color = rgb(0xe6f2ff, 0.02f + 0.2f * left * left);
  });
  return builder.take();
}

Texture paintSight() {
  const vec2 middle(kSightPixels / 2);
  const float radius = kSightPixels * 0.44f;
  Painter painter{ivec2(kSightPixels)};
  painter.circle(middle, radius)
      .radialGradient(middle, radius, {{0, rgb(0xffffff, 0.45f)}, {1, rgb(0xff3355, 0.3f)}})
      .fill();
  painter.color(rgb(0xff2440)).circle(middle, radius).stroke(12).circle(middle, radius * 0.6f).stroke(5);
  for (const vec2 way : {vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1)}) {
    // The marks cross the outer ring and end about 122 pixels from the middle, inside the
    // picture's half width of 128.
    painter.line({middle + way * radius * 0.72f, middle + way * radius * 1.08f}).stroke(10);
  }
  return {.bitmap = painter.bitmap(), .mipmaps = true};
}

Mesh makeSightQuad() {
  const float r = kSightRadius;
  return MeshBuilder().texturedQuad({-r, 0, r}, {r, 0, r}, {r, 0, -r}, {-r, 0, -r}, kUp).take();
}

}  // namespace

Ref<Object> buildSearchBeam(Ref<Object> parent) {
  const auto material = std::make_shared<Material>(
      Material{.shader = "unlit", .blend = Blend::Additive, .cull = Cull::None, .queue = renderQueue::kTransparent});
  return addMesh(parent, "Beam", cached("search beam", makeBeam), material)->object();
}

Ref<Object> buildRoadSight(Ref<Object> parent) {
  const auto material =
      std::make_shared<Material>(Material{.shader = "unlit", .blend = Blend::Alpha, .queue = renderQueue::kDecal});
  material->set("_MainTex", cached("road sight", paintSight));
  return addMesh(parent, "Sight", cached("road sight", makeSightQuad), material)->object();
}

}  // namespace cc
