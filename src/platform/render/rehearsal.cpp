/*
 * The constructor walks the current world and gives each distinct material one draw item of a
 * single tiny triangle, then adds stock materials and an overlay that asks for the background
 * blur. The items point at materials and at the speck, so held_ and stock_ must outlive their use;
 * stock_ is a deque because growing it leaves earlier elements in place. slice() copies the
 * settings with a range of items.
 */
#include "platform/render/rehearsal.h"

#include "platform/render/later_materials.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/scene_collector.h"
#include "platform/scene/world.h"

namespace cc {
namespace {

// The driver also tells textures apart by their mipmaps and by whether their sides are powers of two.
TexturePtr blankTexture(int side, bool mipmaps) {
  const Bitmap blank{ivec2(side), std::vector<uint8_t>(size_t(side * side * 4))};
  return std::make_shared<Texture>(Texture{.bitmap = blank, .mipmaps = mipmaps});
}

}  // namespace

Rehearsal::Rehearsal(int quality) {
  scene_.shadows = quality >= kShadowQuality;
  if (const Atmosphere* air = Atmosphere::current()) scene_.reflections = air->reflections.get();
  for (const auto& root : World::current().roots) {
    for (const Ref<MeshRenderer>& renderer : root->getAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
      if (renderer->material) hold(renderer->material);
    }
    for (const Ref<LaterMaterials>& later : root->getAllInChildren<LaterMaterials>(Search::IncludeInactive)) {
      for (const MaterialPtr& material : later->materials) hold(material);
    }
  }
  // Objects that are made later mostly use these.
  for (const char* shader : {"unlit", "lit", "shiny"}) add(stock_.emplace_back(Material{shader}));
  for (const TexturePtr& texture : {TexturePtr(), blankTexture(4, false), blankTexture(5, true)}) {
    add(stock_.emplace_back(SpriteBatch::material(texture, renderQueue::kTransparent)));
  }
  scene_.shadowCasters = {scene_.items.back()};

  overlay_.size = vec2(1);
  overlay_.vertices.resize(3);
  overlay_.batches.push_back({nullptr, std::make_shared<Material>(Material{Overlay::kBackgroundBlur}), {}, 3});
}

DrawList Rehearsal::slice(size_t first, size_t count) const {
  DrawList part = scene_;
  // Both ends are clamped: of 8 items, slice(5, 10) gives the last 3, and a start past the end
  // gives none. Even an empty slice keeps the shadow caster and the reflections.
  const auto from = scene_.items.begin() + ptrdiff_t(std::min(first, scene_.items.size()));
  part.items.assign(from, from + ptrdiff_t(std::min(count, size_t(scene_.items.end() - from))));
  return part;
}

void Rehearsal::hold(const MaterialPtr& material) {
  held_.push_back(material);
  add(*material);
}

void Rehearsal::add(const Material& material) {
  // Materials count as the same by address, not by content, so a shared one is drawn once.
  if (std::ranges::find(scene_.items, &material, &DrawItem::material) != scene_.items.end()) return;
  scene_.items.push_back({.mesh = &speck_, .material = &material, .indexCount = 3});
}

}  // namespace cc
