/*
 * Shows any tile of a route on a fixed set of scene objects, so that tiles can be reused as the
 * road moves on. A Wardrobe first gathers the art and materials of the whole route;
 * TileView::show() then hangs the meshes of one tile on its renderers. Nothing is built per tile
 * at that point except further movers, when a tile has more of a kind than this view has held
 * before.
 */
#include "content/models/scenery/tile_view.h"

#include "content/models/scenery/atlas.h"
#include "content/models/scenery/terrain.h"
#include "platform/base/content_cache.h"
#include "world/scenery_motion.h"

namespace cc::scenery {
namespace {

constexpr int kFadingQueue = (renderQueue::kSky + renderQueue::kDecal) / 2;  // over the sky, and still writing depth
constexpr int kFadingFromTiles = 3;
constexpr int kLampsWithinTiles = 2;
constexpr float kDetailDistance = 55;
constexpr float kBeaconDegreesPerFrame = 2;

MaterialPtr makeMaterial(const char* shader, TexturePtr picture, Blend blend, int queue) {
  auto material = std::make_shared<Material>(Material{.shader = shader, .blend = blend, .queue = queue});
  if (picture) material->set("_MainTex", picture);
  return material;
}

// An empty pointer stands for a mesh with nothing in it, so the renderer is switched off rather
// than left with the previous tile's mesh.
void wear(Ref<MeshRenderer> renderer, const MeshPtr& mesh, const MaterialPtr& material) {
  renderer->mesh = mesh;
  renderer->material = material;
  renderer->setEnabled(mesh != nullptr);
}

Ref<MeshRenderer> addBareMesh(Ref<Object> parent, std::string name) {
  const Ref<MeshRenderer> renderer = addMesh(parent, std::move(name), nullptr, nullptr);
  renderer->setEnabled(false);
  return renderer;
}

}  // namespace

TexturePtr atlasOf(const Climate& climate) {
  // Only `night` decides the picture, so two keys are enough. The flag is copied into the lambda,
  // which then does not depend on the climate's lifetime.
  return cached(climate.night ? "scenery/night atlas" : "scenery/day atlas",
                [night = climate.night] { return repaintable([night] { return paintAtlas(night); }); });
}

MaterialPtr fadingMaterial(TexturePtr picture) { return makeMaterial("scenery", picture, Blend::Alpha, kFadingQueue); }

MaterialPtr haloMaterial() {
  return std::make_shared<Material>(Material{"halo", Blend::Additive, Cull::None, renderQueue::kTransparent});
}

// Keeps a reference to the route, which must outlive the wardrobe.
Wardrobe::Wardrobe(const Route& shown, const Material& markings) : route(shown) {
  const TexturePtr atlas = atlasOf(route.climate), grain = groundGrain();
  opaque = {makeMaterial("scenery", nullptr, Blend::Opaque, renderQueue::kOpaque),
            makeMaterial("scenery", atlas, Blend::Opaque, renderQueue::kOpaque + 1),
            makeMaterial("land", grain, Blend::Opaque, renderQueue::kGround + 1)};
  // Land comes one queue before the rest of the fading scenery, so that what stands on it is
  // blended over it.
  fading = {fadingMaterial(), fadingMaterial(atlas), makeMaterial("land", grain, Blend::Alpha, kFadingQueue - 1)};
  for (size_t i = 0; i < route.stretches.size(); ++i) {
    // Needs at least one tile in each stretch, since the first one supplies the roadside. The
    // address can serve as a key because stretches_ keeps the tiles, and through them their
    // roadsides, alive.
    const RoadsideArt& roadside = *stretches_.emplace_back(stretchArt(route, i))->front().roadside;
    (roads_[&roadside] = std::make_shared<Material>(markings))->set("_MainTex", roadside.surfacePicture);
  }
}

const TileArt& Wardrobe::art(int index) const {
  const Route::Place place = route.locate(index);
  return (*stretches_[place.stretch])[place.tile];
}

// `root` has to stay declared before the renderers, since members are initialised in that order
// and the others are attached to it.
TileView::TileView(Ref<Object> parent)
    : root(parent->addChild("Tile")),
      roadside_(addRenderers("Roadside")),
      landscape_(addRenderers("Landscape")),
      road_(addBareMesh(root, "Road")),
      land_(addBareMesh(root, "Land")),
      extra_(addBareMesh(root, "Extra")) {
  extra_->lowestQuality = 1;
  for (float z = kFirstLamp; z < kTileLength; z += kLampSpacing) {
    // Lamps are made once, switched off; showLamps() decides which of them burn.
    const Ref<Light> lamp = lamps_.emplace_back(root->addChild("Lamp", {0, 8, z - 2})->add<Light>());
    lamp->range = 17;
    lamp->setEnabled(false);
  }
}

TileView::Renderers TileView::addRenderers(const std::string& name) {
  return {addBareMesh(root, name), addBareMesh(root, name + " walls"), addBareMesh(root, name + " glows")};
}

// Can be called again and again with any index: each renderer is dressed anew or switched off.
// Tiles 0 to 2 away are opaque, and from 3 on they use the fading materials, while the road and
// the halos keep theirs.
void TileView::show(const Wardrobe& wardrobe, int index, int tilesAway) {
  const TileArt& art = wardrobe.art(index);
  const Wardrobe::Materials& materials = tilesAway < kFadingFromTiles ? wardrobe.opaque : wardrobe.fading;
  const auto wearAll = [&](const Renderers& renderers, const Meshes& meshes) {
    wear(renderers.solid, meshes.solid, materials.solid);
    wear(renderers.textured, meshes.textured, materials.textured);
    wear(renderers.glows, meshes.glows, wardrobe.halos);
  };
  wearAll(landscape_, art);
  wearAll(roadside_, *art.roadside);
  // Beyond this distance the plainer mesh of the same roadside takes over.
  roadside_.solid->farDetails = {{kDetailDistance, art.roadside->solidFromAfar}};
  wear(road_, art.roadside->surface, wardrobe.road(*art.roadside));
  wear(land_, art.land, materials.land);
  wear(extra_, art.extra, materials.solid);
  showMovers(art.movers, materials.solid);
  showLamps(wardrobe.route, index, tilesAway);
}

// Movers come from a pool for each kind, because the script that turns them is added once, when
// the object is made. The pool grows but does not shrink: after a tile with three sails, one with
// a single sail leaves two switched off, and one with four adds a fourth.
void TileView::showMovers(const std::vector<Mover>& movers, const MaterialPtr& material) {
  for (const auto& [kind, renderers] : movers_) {
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->setEnabled(false);
  }
  std::map<Mover::Kind, size_t> used;
  for (const Mover& mover : movers) {
    auto& renderers = movers_[mover.kind];
    // All renderers of this kind are taken, or there are none yet; a new entry in `used` starts at
    // 0.
    if (used[mover.kind] == renderers.size()) {
      const Ref<Object> object = renderers.emplace_back(addBareMesh(root, "Mover"))->object();
      if (mover.kind == Mover::Kind::Sails) object->add<WindmillRotation>();
      if (mover.kind == Mover::Kind::Beacon) object->add<RotationScript>()->speed = kBeaconDegreesPerFrame;
    }
    const Ref<MeshRenderer> renderer = renderers[used[mover.kind]++];
    // Only the position is set, so a reused mover keeps the angle it had turned to.
    renderer->object()->setLocalPosition(mover.position);
    wear(renderer, mover.mesh, material);
  }
}

// The scenery's own light is baked; these are for the cars.
void TileView::showLamps(const Route& route, int index, int tilesAway) {
  const bool tunnel = route.stretches[route.locate(index).stretch].roadside->kind == Roadside::Kind::Tunnel;
  for (const Ref<Light>& lamp : lamps_) {
    lamp->color = rgb(tunnel && route.climate.night ? 0x90D8FF : 0xFFD098);
    lamp->intensity = 1.5f;
    // A tunnel needs its lamps by day as well. Farther tiles go without, which keeps the number of
    // live lights small.
    lamp->setEnabled((tunnel || route.climate.night) && tilesAway <= kLampsWithinTiles);
  }
}

}  // namespace cc::scenery
