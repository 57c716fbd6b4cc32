#pragma once

#include "content/models/scenery/tile_art.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"

namespace cc::scenery {

TexturePtr atlasOf(const Climate& climate);

// A material for baked scenery that melts into the sky in the distance.
MaterialPtr fadingMaterial(TexturePtr picture = nullptr);
MaterialPtr haloMaterial();

// The art and materials of a whole route, which its tiles share.
class Wardrobe {
 public:
  struct Materials {
    MaterialPtr solid;
    MaterialPtr textured;
    MaterialPtr land;
  };

  // `markings` is the road's material, but for its picture.
  Wardrobe(const Route& route, const Material& markings);

  const Route& route;
  Materials opaque;
  Materials fading;
  MaterialPtr halos = haloMaterial();

  const TileArt& art(int index) const;
  MaterialPtr road(const RoadsideArt& roadside) const { return roads_.at(&roadside); }

 private:
  std::vector<std::shared_ptr<const std::vector<TileArt>>> stretches_;
  std::map<const RoadsideArt*, MaterialPtr> roads_;
};

// The objects of one tile, which can show any tile of a route.
class TileView {
 public:
  explicit TileView(Ref<Object> parent);

  Ref<Object> root;

  void show(const Wardrobe& wardrobe, int index, int tilesAway);

 private:
  struct Renderers {
    Ref<MeshRenderer> solid;
    Ref<MeshRenderer> textured;
    Ref<MeshRenderer> glows;
  };

  Renderers addRenderers(const std::string& name);
  void showMovers(const std::vector<Mover>& movers, const MaterialPtr& material);
  void showLamps(const Route& route, int index, int tilesAway);

  Renderers roadside_;
  Renderers landscape_;
  Ref<MeshRenderer> road_;
  Ref<MeshRenderer> land_;
  Ref<MeshRenderer> extra_;
  std::map<Mover::Kind, std::vector<Ref<MeshRenderer>>> movers_;
  std::vector<Ref<Light>> lamps_;
};

}  // namespace cc::scenery
