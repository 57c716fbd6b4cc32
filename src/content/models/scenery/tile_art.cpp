/*
 * Runs the builders of a route's stretches and roadsides and turns what they leave on a Site into
 * finished meshes. stretchArt() builds the tiles of one stretch, and each tile points to the
 * roadside art that it shares with others of the same roadside. Both results are cached by name,
 * so a route's name must identify its content.
 */
#include "content/models/scenery/tile_art.h"

#include <fmt/format.h>

#include "content/models/scenery/road_surface.h"
#include "content/models/scenery/terrain.h"
#include "platform/base/content_cache.h"

namespace cc::scenery {
namespace {

constexpr int kRoadsideSeed = 11;

MeshPtr unlessEmpty(MeshBuilder& builder) { return builder.mesh.indices.empty() ? nullptr : builder.build(); }

MeshPtr lit(MeshBuilder& builder, const Climate& climate) {
  bakeLight(builder, climate);
  return unlessEmpty(builder);
}

TileArt buildTile(const Route& route, int index) {
  const Route::Place place = route.locate(index);
  const Stretch& stretch = route.stretches[place.stretch];
  const Terrain terrain(route, index);
  // The dice are seeded by the tile's index, so a tile comes out the same on each build.
  // `heightAt` refers to the local terrain, so the site must not outlive this call.
  Site site{.climate = route.climate,
            .dice = Dice(100 + index),
            .tile = place.tile,
            .tiles = stretch.tiles,
            .heightAt = [&](float x, float z) { return terrain.heightAt(x, z); }};
  stretch.build(site);
  return {finish(site), terrain.build(), lit(site.extra, route.climate), std::move(site.movers),
          roadsideArt(route, *stretch.roadside)};
}

}  // namespace

Meshes finish(Site& site) {
  // Glows are left out of the baking.
  return {lit(site.solid, site.climate), lit(site.textured, site.climate), unlessEmpty(site.glows)};
}

std::shared_ptr<const RoadsideArt> roadsideArt(const Route& route, const Roadside& roadside) {
  return cached(route.name + "/" + roadside.name, [&] {
    // Both start from the same seed, so the far version makes the same first throws as the near
    // one.
    Site near{route.climate, Dice(kRoadsideSeed)}, far{route.climate, Dice(kRoadsideSeed), false};
    roadside.build(near);
    roadside.build(far);
    // Has to come before finish(near), which bakes and takes the mesh that is read here.
    const TexturePtr picture = paintRoadSurface(roadside, route.climate, near.solid.mesh);
    return RoadsideArt{finish(near), lit(far.solid, route.climate), buildRoadSurface(roadside), picture};
  });
}

std::shared_ptr<const std::vector<TileArt>> stretchArt(const Route& route, size_t stretch) {
  return cached(fmt::format("{}/{}", route.name, stretch), [&] {
    std::vector<TileArt> tiles;
    for (int index = 0; index < route.tileCount(); ++index) {
      // Going by rising index puts each tile at its place.tile, which is how Wardrobe::art() looks
      // it up.
      if (route.locate(index).stretch == stretch) tiles.push_back(buildTile(route, index));
    }
    return tiles;
  });
}

}  // namespace cc::scenery
