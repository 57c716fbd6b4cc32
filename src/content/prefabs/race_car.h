#pragma once

#include <optional>

#include "content/models/liveries.h"
#include "platform/scene/scenes.h"

namespace cc {

class BodyEffects;
class CarModifier;
class ParticleSystem;
class Rigidbody;
class WVB_CarControllerV3;
class WVB_Chassis;

// How high a driven car's root rests above the road.
inline constexpr float kCarRestHeight = 0.6f;

enum class CarRole { Player, Racer, DragPlayer, DragOpponent };

// A drivable car. The player's roles are tagged "Player", the others "Enemy".
struct RaceCar {
  Ref<Object> root;
  Ref<Rigidbody> rigid;
  Ref<WVB_CarControllerV3> controller;
  Ref<CarModifier> modifier;  // a drag opponent has none
  Ref<BodyEffects> body;      // its looks, damage smoke and cut-scene car
  Ref<WVB_Chassis> chassis;
  Ref<Object> bodyCollider;
  Ref<Object> wheelieCOM, orgCOM;

  // The player's roles only.
  Ref<Object> cameraPoint;  // tagged; at the origin of a parent of its own, which rests at the car's root
  Ref<Object> bonnetSpot;   // hidden and empty, for a camera
  Ref<ParticleSystem> sparksLeft, sparksRight;
};

// Call it inside a Prefab. The garage index gives the performance and, without a livery, the body. A drag player's car
// also has two flame bursts tagged "jf1" and "jf2" among its children.
RaceCar buildRaceCar(int garageIndex, CarRole role, const std::optional<Livery>& livery = {});

}  // namespace cc
