#pragma once

#include "content/models/vehicle/body_design.h"

namespace cc {

// Skirts, mirror, wing and exhausts, for the half of a body that is then mirrored.
void addRightHandFittings(MeshBuilder& builder, const BodyDesign& body, Fineness fineness);

// The design's blocks, on both sides.
void addBlocks(MeshBuilder& builder, const BodyDesign& body, Fineness fineness);

// The open ends of the pipes on the right-hand side and on the centre line.
std::vector<vec3> exhaustMouths(const BodyDesign& body);

}  // namespace cc
