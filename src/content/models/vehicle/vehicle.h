#pragma once

#include "content/models/vehicle/body_design.h"
#include "content/models/vehicle/lamp_glow.h"
#include "garage/car_looks.h"

// What garage cars and traffic have in common.
namespace cc {

// Everything generated for one body at one fineness, shared by all vehicles that wear it.
struct VehicleArt {
  BodyDesign design;
  Fineness fineness;
  MeshPtr mesh;
  MeshPtr nearMesh;  // for the middle distance and for reflections; traffic has none
  MeshPtr farMesh;   // has wheels of its own; the garage has none
  MeshPtr shadowMesh;
  TexturePtr sheet;
  vec3 headLamp, tailLamp;  // the right-hand ones
  std::vector<vec3> exhausts;
};

// On any thread.
std::shared_ptr<const VehicleArt> vehicleArt(const std::string& body, Fineness fineness);

// Beyond this the finest mesh of a race car gives way to a coarser one.
inline constexpr float kCoarseFromDistance = 20;

struct Vehicle {
  enum LampIndex { kHead, kBrake, kReverse, kLeftSignal, kRightSignal };

  CarLooks looks;  // without neon, shield, rims and decals
  Ref<LampGlow> glow;
};

Vehicle buildVehicle(Ref<Object> parent, const VehicleArt& art, const MeshPtr& wheel);

std::array<vec3, 4> wheelCenters(const BodyDesign& body);
MaterialPtr makePaintwork(const VehicleArt& art, Color paint);
// For meshes of finishes that show no sheet.
MaterialPtr makePartsMaterial(Color paint = Color(1));
// The contact shadow, with a glow of `neon` round it.
MaterialPtr makeShadowMaterial(const BodyDesign& body, Color neon);
// Lies on the ground and reaches `margin` past the body.
MeshPtr makeGroundPatch(const BodyDesign& body, float margin);

Ref<LensFlare> addFlare(Ref<Object> parent, vec3 position, Color color, vec2 size);

}  // namespace cc
