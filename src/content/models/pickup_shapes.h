#pragma once

#include "content/models/mesh_builder.h"

// The pick-ups' bodies, centred on the origin and facing -z, for shaders/pickup.glsl.
namespace cc::pickUpShape {

void goldCoin(MeshBuilder& b);
void silverCoin(MeshBuilder& b);
void booster(MeshBuilder& b);
void goldenBooster(MeshBuilder& b);
void cards(MeshBuilder& b);
void fuelCan(MeshBuilder& b);
void heart(MeshBuilder& b);
void fireWheel(MeshBuilder& b);
void ghost(MeshBuilder& b);
void shield(MeshBuilder& b);
void magnet(MeshBuilder& b);
void giftBox(MeshBuilder& b);
void letterTile(MeshBuilder& b);
void gem(MeshBuilder& b);
void surpriseBall(MeshBuilder& b);
void star(MeshBuilder& b);
void arrow(MeshBuilder& b);

}  // namespace cc::pickUpShape
