/*
 * Turns a look into a scene object with a body and a glow. The look indexes a table whose entry
 * gives a shape function, a motion and a glow colour; the shape fills a MeshBuilder, and the
 * motion and colour become shader values. Bodies and materials are cached under keys made from the
 * design's name, so no two designs may share a name. The load job calls the same body mesh
 * function as the build.
 */
#include "content/models/pickup_models.h"

#include "content/models/pickup_shapes.h"
#include "platform/base/content_cache.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"

namespace cc {
namespace {

// The uniforms of shaders/pickup.glsl.
struct Motion {
  float spin = 0, sway = 0, bob = 0;
};

constexpr Motion kSpinning{.spin = 2.6f, .bob = 0.07f};
constexpr Motion kSwaying{.sway = 0.5f, .bob = 0.09f};
// The letter is a separate object, which the shader cannot move.
constexpr Motion kStill;

struct Design {
  const char* name;
  void (*shape)(MeshBuilder&);
  Motion motion;
  uint32_t glow;
  bool beacon = true;  // a shaft of light, which tells a prize from a coin far off
};

// In the order of PickUpLook.
constexpr Design kDesigns[] = {
    {"gold coin", pickUpShape::goldCoin, kSpinning, 0xFFB820, false},
    {"silver coin", pickUpShape::silverCoin, kSpinning, 0xB8D4FF, false},
    {"booster", pickUpShape::booster, kSwaying, 0x28A8FF},
    {"golden booster", pickUpShape::goldenBooster, kSwaying, 0xFFC020},
    {"cards", pickUpShape::cards, kSwaying, 0x6C80FF},
    {"fuel can", pickUpShape::fuelCan, kSwaying, 0xB8F028},
    {"heart", pickUpShape::heart, kSwaying, 0xFF7090},
    {"fire wheel", pickUpShape::fireWheel, kSwaying, 0xFF6010},
    {"ghost", pickUpShape::ghost, kSwaying, 0x9C78FF},
    {"shield", pickUpShape::shield, kSwaying, 0x20F0E8},
    {"magnet", pickUpShape::magnet, kSwaying, 0xFFE8B0},
    {"gift box", pickUpShape::giftBox, kSpinning, 0xD060FF},
    {"letter tile", pickUpShape::letterTile, kStill, 0xFFA040},
    {"gem", pickUpShape::gem, kSpinning, 0x30F088},
    {"surprise ball", pickUpShape::surpriseBall, kSwaying, 0xFF68D0},
    {"star", pickUpShape::star, kSpinning, 0xFFE050},
};
// This catches a look without a design but not rows in the wrong order, so a new look needs its
// row at the matching position.
static_assert(std::size(kDesigns) == kPickUpLookCount);

constexpr Design kArrow{"target arrow", pickUpShape::arrow, {.spin = 2.6f}};

MeshPtr bodyMesh(const Design& design) {
  return cached(fmt::format("pick-up {}", design.name), [&] {
    MeshBuilder builder;
    design.shape(builder);
    return builder.take();
  });
}

MaterialPtr bodyMaterial(const Design& design) {
  return cached(fmt::format("pick-up {}", design.name), [&] {
    // These bind by position, so reordering Motion's fields would send the values to the wrong
    // uniforms.
    const auto [spin, sway, bob] = design.motion;
    return Material{.shader = "pickup"}.set("_Spin", spin).set("_Sway", sway).set("_Bob", bob);
  });
}

MeshPtr glowMesh(bool beacon) {
  return cached(beacon ? "pick-up glow with beacon" : "pick-up glow", [&] {
    MeshBuilder builder;
    const auto patch = [&](vec3 centre, vec3 across, vec3 along, float strength) {
      // Tells a standing patch from the one lying on the road. It goes in data.z, clear of the
      // texture coordinates that texturedQuad writes to data.xy.
      const float upright = along.y > 0 ? 1 : 0;
      builder.paint({1, 1, 1, strength}, {0, 0, upright, 0});
      // One diagonal serves both kinds: its upward part turns the lying patch to the sky, and its
      // -z part turns the standing ones to the viewer. Coordinates from -1 to 1 put zero at the
      // centre.
      builder.texturedQuad(centre - across - along, centre + across - along, centre + across + along,
                           centre - across + along, kUp - kForward, {vec2(-1), vec2(1)});
    };
    const float radius = beacon ? 1.45f : 1.05f;
    patch(kUp * 0.04f, kRight * radius * 0.8f, kForward * radius * 1.3f, 0.5f);
    patch(kUp * kPickUpHeight, kRight * radius, kUp * radius, beacon ? 0.95f : 0.7f);
    // The shaft reaches 5 m either way from the middle, so it runs from 4.05 m below the road to
    // 5.95 m above.
    if (beacon) patch(kUp * kPickUpHeight, kRight * 0.5f, kUp * 5.f, 0.55f);
    return builder.take();
  });
}

MaterialPtr glowMaterial(const Design& design) {
  return cached(fmt::format("pick-up glow {}", design.name), [&] {
    Material material{.shader = "pickup_glow", .blend = Blend::Alpha, .cull = Cull::None};
    material.queue = renderQueue::kTransparent;
    return material.set("_Color", rgb(design.glow));
  });
}

Ref<TextMesh> addLetter(Ref<Object> tile) {
  // The front of letterTile's panel is at z = -0.14, so the letter floats 0.03 m ahead of it. As a
  // child of the body it is lifted along with it.
  const auto letter = tile->addChild("Letter", {0, 0, -0.17f})->add<TextMesh>();
  letter->text = "?";
  letter->height = 1.1f;
  return letter;
}

}  // namespace

PickUpModel buildPickUpModel(PickUpLook look, Ref<Object> parent) {
  const Design& design = kDesigns[size_t(look)];
  const Ref<Object> root = newObject("Model", parent);
  const Ref<Object> body = addMesh(root, "Body", bodyMesh(design), bodyMaterial(design))->object();
  // Bodies are centred on their origin and need lifting; the glow's patches already carry the
  // height.
  body->setLocalPosition(kUp * kPickUpHeight);
  addMesh(root, "Glow", glowMesh(design.beacon), glowMaterial(design));
  return {root, look == PickUpLook::WordHunt ? addLetter(body) : nullptr};
}

Ref<Object> buildTargetArrowModel(Ref<Object> parent) {
  return addMesh(parent, "Arrow", bodyMesh(kArrow), bodyMaterial(kArrow))->object();
}

std::vector<MaterialPtr> pickUpMaterials() {
  // The bodies share one shader, and so do the glows.
  return {bodyMaterial(kDesigns[0]), glowMaterial(kDesigns[0])};
}

LoadJobs pickUpModelJobs() {
  return {[] {
    for (const Design& design : kDesigns) bodyMesh(design);
  }};
}

}  // namespace cc
