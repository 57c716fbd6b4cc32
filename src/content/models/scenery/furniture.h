#pragma once

#include "content/models/scenery/site.h"

// What stands along a road. A `side` is -1 for the left and 1 for the right.
namespace cc::scenery {

// Draws an outline out along the road. Its x is the distance from the centre line; where it climbs it faces the road.
void sweep(MeshBuilder& builder, float side, const std::vector<vec2>& outline, float fromZ = 0,
           float toZ = kTileLength);
// A square bar between two points.
void strut(MeshBuilder& builder, vec3 from, vec3 to, float thickness);

void kerb(Site& site, float side, Color stripe);
void guardRail(Site& site, float side);
void concreteWall(Site& site, float side, Color color);
void woodenFence(Site& site, float side);
void stoneWall(Site& site, float side);
void snowBank(Site& site, float side);
// These stand where streetLight() has its pools.
void streetLamps(Site& site, float side, bool banners);
void lanterns(Site& site, float side);
void telegraphLine(Site& site, float x);

// A board from the atlas that faces the oncoming driver.
void board(Site& site, vec3 center, float width, Rect picture);
void billboard(Site& site, vec3 foot);
void signGantry(Site& site, float z);
void overpass(Site& site, float z);
// A sagging string of pennants over the road.
void festoon(Site& site, float z);

// Verges.
Color paving(float x, float z, Color stone);
Color grassVerge(float x, float z);
Color concreteVerge(float x, float z);

}  // namespace cc::scenery
