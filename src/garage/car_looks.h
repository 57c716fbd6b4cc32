#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace cc {

class MeshRenderer;
class Object;
struct Material;
struct Mesh;
struct Texture;

// The parts of a car model that change while the game runs. Copies refer to the same model. Places are metres from
// the model's origin, which lies on the ground under the middle of the car; the car faces +z.
struct CarLooks {
  enum WheelPlace { kFrontLeft, kFrontRight, kRearLeft, kRearRight };

  struct Wheel {
    Ref<Object> mount;    // at the wheel's centre; setCamber leans it
    Ref<Object> spinner;  // below the mount; roll and steer with setLocalEulerAngles({roll, steer, 0})
    Ref<MeshRenderer> rim;
  };

  // A lamp glows by the red of its material's "_EmissionColor", 0 to 1.
  struct Lamps {
    std::shared_ptr<Material> head, brake, reverse, leftSignal, rightSignal;
  };

  Ref<Object> root;
  Ref<Object> chassis;     // all but the wheels and the shadow, at rest at the origin: raise, pitch and lean this
  Ref<MeshRenderer> body;  // its mesh is shared between cars, so copy it before denting it
  std::array<Wheel, 4> wheels;
  Ref<Object> shadow;
  Ref<MeshRenderer> neon;  // this and the shield are missing from traffic
  Ref<Object> shield;
  Lamps lamps;

  std::shared_ptr<Material> paintwork;  // "_DiffuseColor" is the paint
  std::shared_ptr<Material> ghost;
  std::vector<std::shared_ptr<Mesh>> rimMeshes;     // rim r at r - 1
  std::vector<std::shared_ptr<Mesh>> farRimMeshes;  // the same with few triangles
  std::vector<std::shared_ptr<Texture>> decals;     // by slot

  Bounds bounds;  // of the bodywork, without mirrors and wings
  float wheelRadius = 0;
  std::array<vec3, 4> wheelCenters{};
  std::array<vec3, 2> headLamps{};  // left, right
  std::array<vec3, 2> tailLamps{};
  std::vector<vec3> exhausts;  // the mouths of the pipes
  vec3 bonnetView{0};          // an eye just ahead of the windscreen
};

// Everything that a driver can choose about a car's appearance.
struct CarStyle {
  Color paint{1};
  int rims = 1;
  int decal = 0;
  int neon = 0;  // these two index the car table's colours
  int tint = 0;
};

// Numbers outside their lists, as a damaged save may hold, give the first entry.
void dress(const CarLooks& car, const CarStyle& style);

void setPaint(const CarLooks& car, Color paint);
Color paintOf(const CarLooks& car);
void setTint(const CarLooks& car, Color tint);
void setRims(const CarLooks& car, int rimNumber);
void setDecal(const CarLooks& car, int slot);
// The neon takes the place of the shadow.
void showNeon(const CarLooks& car, bool shown);
void setNeonColor(const CarLooks& car, Color color);
Color neonColorOf(const CarLooks& car);
// Both of the above from an index of the car table's neon colours.
void setNeon(const CarLooks& car, int neonIndex);

// Degrees; positive leans the tops of the wheels inward.
void setFrontCamber(const CarLooks& car, float degrees);
void setRearCamber(const CarLooks& car, float degrees);

// A see-through body in the car's paint, without wheels, glass, decal, shadow or neon. Turning it off brings back
// what was there, so it can blink.
void setGhost(const CarLooks& car, bool ghostly);
void setShield(const CarLooks& car, bool shown);

}  // namespace cc
