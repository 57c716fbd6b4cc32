#pragma once

#include "content/models/mesh_builder.h"
#include "content/models/scenery/climate.h"
#include "content/models/scenery/noise.h"

namespace cc::scenery {

inline constexpr float kTileLength = 48;
inline constexpr float kVergeEdge = 12;  // the road's own surface reaches this far; the land starts there
inline constexpr float kWaterLevel = -2;
inline constexpr float kLampSpacing = 24;
inline constexpr float kFirstLamp = 12;
inline constexpr std::array kSides{-1.f, 1.f};

// A mesh of its own that turns on the spot.
struct Mover {
  enum class Kind { Sails, Beacon };

  Kind kind;
  vec3 position;
  MeshPtr mesh;
};

// One tile's worth of ground to build on, with z running from 0 to kTileLength. Vertex data is: texture coordinates,
// shelter from the haze, and 1 where the colour is final and takes no light.
struct Site {
  const Climate& climate;
  Dice dice;
  bool detailed = true;  // false while making the version that is seen from afar
  int tile = 0;          // its place among the `tiles` of its stretch
  int tiles = 1;
  std::function<float(float x, float z)> heightAt = [](float, float) { return 0.f; };

  MeshBuilder solid;
  MeshBuilder textured;  // from the atlas
  MeshBuilder glows;
  MeshBuilder extra;  // solid, and left out on the low quality level
  std::vector<Mover> movers;

  vec3 on(float x, float z) const { return {x, heightAt(x, z), z}; }
  // A random place on the ground between two distances across.
  vec3 somewhere(float fromX, float toX);
  bool first() const { return tile == 0; }
  bool last() const { return tile == tiles - 1; }

  // Sets the frame that the following shapes are built in; with no argument, the tile's own.
  Site& at(vec3 position = vec3(0), float yaw = 0, float scale = 1);
  vec3 inTile(vec3 point) const { return frame * vec4(point, 1); }

  // These choose the next solid shapes' paint: lit by the sky; shining; shining only at night.
  MeshBuilder& matt(Color color) { return solid.paint(color, vec4(0)); }
  MeshBuilder& matt(uint32_t hex) { return matt(rgb(hex)); }
  MeshBuilder& shining(Color color) { return solid.paint(color, {0, 0, 0.6f, 1}); }
  MeshBuilder& lamp(Color color) { return climate.night ? shining(color) : matt(color); }

  // A halo that faces the camera.
  void glow(vec3 center, vec2 radii, Color color);
  // Whatever solid shapes `build` adds go to `extra`.
  void denser(const std::function<void()>& build);

  mat4 frame{1};
};

// Makes the triangles from `firstIndex` on visible from behind too.
void showBothSides(MeshBuilder& builder, size_t firstIndex);

// The warm light that the street lamps shed on a point, linear.
vec3 streetLight(vec3 point);
// Multiplies the climate's light into the vertex colours.
void bakeLight(MeshBuilder& builder, const Climate& climate);

}  // namespace cc::scenery
