/*
 * Takes a race car and adds the player's handler, handing it the collider, sparks, smoke and cut
 * scene that were made with the car. The role must be one of the player's two, as other cars have
 * no camera point, bonnet spot or side sparks.
 */
#include "content/prefabs/player_car.h"

#include "content/models/effects.h"
#include "core/player_handler.h"
#include "platform/render/camera.h"
#include "world/car_modifier.h"
#include "world/fire_particles.h"

namespace cc {
namespace {

// Over the roof, so that the car sits in the lower middle of the picture.
const vec3 kCameraPointAboveRoot{0, 0.8f, 0.4f};

}  // namespace

Ref<Object> buildPlayerCar(int garageIndex, CarRole role) {
  const RaceCar car = buildRaceCar(garageIndex, role);
  // The drag player's mount stays at the root, since its camera point is moved separately.
  if (role == CarRole::Player) car.cameraPoint->parent()->setLocalPosition(kCameraPointAboveRoot);

  const auto bonnet = car.bonnetSpot->add<Camera>();
  bonnet->fieldOfView = 62;
  // A near plane this close keeps the bonnet just in front of the camera from being cut away.
  bonnet->nearClipPlane = 0.1f;

  QJ_PlayerHandler& player = *car.root->add<QJ_PlayerHandler>();
  player.bodyCollider = car.bodyCollider;
  player.collisionParticleL = car.sparksLeft;
  player.collisionParticleR = car.sparksRight;
  player.smokeParticle = car.body->smokeParticle;
  player.CutSceneCar = car.body->cutSceneCar;
  player.hoodCamera = car.bonnetSpot;
  player.FireBoostParticles = effects::fireWheel(car.root);
  player.FireBoostParticles->add<FireParticles>();
  return car.root;
}

}  // namespace cc
