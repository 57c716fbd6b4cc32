#pragma once

#include "content/models/scenery/route.h"
#include "platform/render/texture.h"

namespace cc::scenery {

// The land and the water under one tile. Its edges meet those of the tiles before and after it.
class Terrain {
 public:
  Terrain(const Route& route, int index);

  float heightAt(float x, float z) const;
  // Vertex data is texture coordinates into groundGrain(), shelter from the haze, and drift; alpha is the grain's
  // share.
  MeshPtr build() const;

 private:
  Land sample(float x, float z) const;
  float height(int row, int column) const;
  vec3 normal(int row, int column) const;
  void addLand(MeshBuilder& builder, int row, int column) const;
  void addWater(MeshBuilder& builder, int row, int column) const;

  const Route& route_;
  Route::Place place_;
  std::vector<Land> grid_;  // with one more row at each end, for the slopes there
};

TexturePtr groundGrain();

}  // namespace cc::scenery
