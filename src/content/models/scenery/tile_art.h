#pragma once

#include "content/models/scenery/route.h"
#include "platform/render/texture.h"

// The finished meshes of a route, made once on any thread and shared. A mesh with nothing in it is an empty pointer.
namespace cc::scenery {

struct Meshes {
  MeshPtr solid;
  MeshPtr textured;
  MeshPtr glows;
};

// Bakes the light into what was built on the site, and takes it.
Meshes finish(Site& site);

struct RoadsideArt : Meshes {
  MeshPtr solidFromAfar;
  MeshPtr surface;
  TexturePtr surfacePicture;
};

struct TileArt : Meshes {
  MeshPtr land;
  MeshPtr extra;
  std::vector<Mover> movers;
  std::shared_ptr<const RoadsideArt> roadside;
};

std::shared_ptr<const RoadsideArt> roadsideArt(const Route& route, const Roadside& roadside);
// The tiles of one stretch, in order.
std::shared_ptr<const std::vector<TileArt>> stretchArt(const Route& route, size_t stretch);

}  // namespace cc::scenery
