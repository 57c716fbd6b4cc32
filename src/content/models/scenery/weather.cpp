/*
 * Makes snow from two sets of 900 flakes that follow the camera. Both use the one material
 * returned, so a change to its "_Amount" reaches both.
 */
#include "content/models/scenery/weather.h"

#include "content/models/scenery/site.h"
#include "platform/render/mesh_renderer.h"
#include "world/scenery_motion.h"

namespace cc::scenery {
namespace {

constexpr int kFlakes = 900;

MeshPtr flakes(int seed) {
  Dice dice(seed);
  MeshBuilder builder;
  for (int i = 0; i < kFlakes; ++i) {
    const vec3 place{dice(), dice(), dice()};
    const vec2 radiusAndPhase{dice(0.025f, 0.05f), dice()};
    // One triangle that holds the unit circle.
    for (const vec2 corner : {vec2(-1.74f, -1), vec2(1.74f, -1), vec2(0, 2)}) {
      // The three corners share one position, so the triangle has no size until the corner and
      // radius in the vertex data are applied.
      builder.mesh.indices.push_back(builder.paint(Color(1), vec4(corner, radiusAndPhase)).vertex(place, kUp));
    }
  }
  return builder.build();
}

}  // namespace

MaterialPtr addSnowfall(Ref<Object> parent) {
  const auto material =
      std::make_shared<Material>(Material{"snowfall", Blend::Alpha, Cull::None, renderQueue::kTransparent});
  material->set("_Amount", 1.f);
  addMesh(parent, "Snowfall", flakes(1), material)->followsCamera = true;
  // Another seed, or these flakes would lie exactly on the first set.
  const Ref<MeshRenderer> thicker = addMesh(parent, "Thicker snowfall", flakes(2), material);
  thicker->followsCamera = true;
  thicker->object()->add<autoWvbDisable>();
  return material;
}

}  // namespace cc::scenery
