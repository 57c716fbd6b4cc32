/*
 * Builds a striped road barrier with four lamps and a separate halo for each lamp. The mesh is
 * modelled for x >= 0 and mirrored, and it carries the lamps' own colours. The halos are child
 * objects that start switched off, so flashing is a matter of activating them and leaves the
 * shared mesh alone.
 */
#include "content/models/mesh_builder.h"
#include "content/models/pickup_models.h"
#include "platform/base/content_cache.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"

namespace cc {
namespace {

constexpr float kHalfWidth = 1.35f;
constexpr float kLampHeight = 1.42f;
constexpr float kOuterLampX = 1.1f, kInnerLampX = 0.4f;
const Color kRedLamp = rgb(0xFF2030), kBlueLamp = rgb(0x2870FF);
// The boards are reflective, so they show at night.
const vec4 kReflective{0, 0, 0, 0.7f};

// The right half of a board, whose stripes make chevrons once it is mirrored.
void addBoard(MeshBuilder& b, float bottom, float top) {
  // The board's front lies at z = -0.055, so the stripes float 0.02 before it and do not flicker
  // against it.
  constexpr float kStripe = 0.3f, kFace = -0.075f;
  b.paint(rgb(0xF4F4F0), kReflective)
      .box({kHalfWidth / 2, (bottom + top) / 2, -0.02f}, {kHalfWidth, top - bottom, 0.07f});
  b.paint(rgb(0xF0281C));
  for (float x = 0; x < kHalfWidth; x += 2 * kStripe) {
    // Clipping at the board's end turns the last stripe, which starts at 1.2, into a triangle:
    // both its lower corners land on 1.35, and join drops the empty half of the quad.
    const auto corner = [&](float across, float y) { return vec3(std::min(x + across, kHalfWidth), y, kFace); };
    b.quad(corner(0, top), corner(kStripe, top), corner(2 * kStripe, bottom), corner(kStripe, bottom), -kForward);
  }
}

void addLamp(MeshBuilder& b, float x, Color color) {
  // The zero data clears the reflective value, which would otherwise carry over from the paint
  // before.
  b.paint(rgb(0x262A34), vec4(0)).box({x, kLampHeight - 0.15f, 0}, {0.2f, 0.1f, 0.14f});
  b.paint(color, kReflective).sphere({x, kLampHeight, 0}, {0.13f, 0.13f, 0.07f}, 8);
}

Mesh barrierMesh() {
  MeshBuilder b;
  addBoard(b, 0.86f, 1.22f);
  addBoard(b, 0.34f, 0.7f);
  b.paint(rgb(0xC8CEDA), vec4(0)).box({kOuterLampX, 0.62f, 0.06f}, {0.1f, 1.2f, 0.08f});
  b.paint(rgb(0x262A34)).box({kOuterLampX, 0.06f, 0.05f}, {0.3f, 0.12f, 0.8f});
  addLamp(b, kOuterLampX, kRedLamp);
  addLamp(b, kInnerLampX, kBlueLamp);
  return b.mirrorX().take();
}

Ref<Object> addHalo(Ref<Object> barrier, float x, Color color) {
  const Ref<Object> halo = barrier->addChild("Halo", {x, kLampHeight, -0.15f});
  halo->setActive(false);
  const auto flare = halo->add<LensFlare>();
  flare->color = color;
  flare->brightness = 1.5f;
  flare->size = vec2(1.8f);
  return halo;
}

}  // namespace

LaneBarrierModel buildLaneBarrierModel(Ref<Object> parent) {
  const MaterialPtr material = cached("lane barrier", [] { return Material{.shader = "lit"}; });
  const Ref<Object> root = addMesh(parent, "Barrier", cached("lane barrier", barrierMesh), material)->object();
  // Outer pair first, then inner, with -x before +x in each; the order has to match the struct's
  // fields.
  return {root, addHalo(root, -kOuterLampX, kRedLamp), addHalo(root, kOuterLampX, kRedLamp),
          addHalo(root, -kInnerLampX, kBlueLamp), addHalo(root, kInnerLampX, kBlueLamp)};
}

}  // namespace cc
