#pragma once

#include "content/models/scenery/tile_art.h"
#include "platform/scene/object.h"

// Things put up for a race. They look floodlit, the same in every world.
namespace cc::scenery {

inline constexpr float kPaintHeight = 0.006f;
inline constexpr float kHalfRoad = 7.05f;

enum class Banner { Start, Finish, PitStop, Service };
enum class Plate { To300, To200, To100, Brake, Arrow };

// Built once by `build`; `textured` shapes take their pictures from banner() and plate().
Ref<Object> addSetPiece(Ref<Object> parent, const std::string& name, void (*build)(Site&), vec3 position = vec3(0));
TexturePtr raceSigns();

// Both face the oncoming driver. A banner is eight times as wide as it is high, and a plate is square.
void banner(Site& site, Banner which, vec3 center, float width);
void plate(Site& site, Plate which, vec3 center, float width);

// Paints the road between two corners (x, z).
void roadPaint(Site& site, vec2 from, vec2 to, Color color);
void chequeredLine(Site& site, float z, int rows);
// Lattice towers each side of the road, and a banner between them.
void raceArch(Site& site, float z, Banner which, Color trim);

}  // namespace cc::scenery
