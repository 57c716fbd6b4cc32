/*
 * Draws one picture that compares the unlit, lit and shiny shaders on three labelled balls, above
 * a see-through floor and beside a coloured lamp. The balls share one mesh, while place gives each
 * its own material.
 */
#include "content/models/mesh_builder.h"
#include "gallery.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"

namespace cc {
namespace {

Ref<MeshRenderer> place(MeshPtr mesh, Material material, vec3 position) {
  const auto renderer = addMesh({}, material.shader, std::move(mesh), std::make_shared<Material>(material));
  renderer->object()->setPosition(position);
  return renderer;
}

const gallery::Picture kStockShaders("stock_shaders", [](gallery::Studio& studio) {
  MeshBuilder builder;
  builder.paint(rgb(0xFFFFFF), {1, 1, 0, 0}).sphere({0, 1, 0}, vec3(1), 32);
  const MeshPtr ball = builder.build();
  float x = -3;
  for (const char* shader : {"unlit", "lit", "shiny"}) {
    place(ball, Material{shader}.set("_Color", rgb(0xE0140F)), {x, 0, 0})->mirrored = true;
    const auto label = instantiate([&] { return newObject("Label"); }, {x, 2.6f, 0})->add<TextMesh>();
    label->text = shader;
    label->height = 0.6f;
    x += 3;
  }
  MeshBuilder floor;
  // At 0.75 opacity, a quarter of what lies below the floor still shows through.
  floor.paint(rgb(0x5A6072, 0.75f)).box({0, -0.01f, 0}, {12, 0.02f, 8});
  place(floor.build(), {"unlit", Blend::Alpha, Cull::Back, renderQueue::kGround}, {0, 0, 0});

  const auto lamp = newObject("Lamp");
  lamp->setPosition({1.5f, 1, -1.5f});
  // The right side is evaluated first, so the flare is added before the light, and both take the
  // same colour.
  lamp->add<Light>()->color = lamp->add<LensFlare>()->color = rgb(0x22D8FF);
  studio.look({0, 2.5f, -8}, {0, 1, 0});
});

}  // namespace
}  // namespace cc
