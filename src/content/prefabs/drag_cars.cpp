/*
 * Turns ordinary race cars into drag racers. Both builders take a finished car and pass it through
 * the same fitting, which sets it rolling and adds the launch force and the AutoRace driver. The
 * player's car is then given its wheelie settings, body motion and a camera move, and the opponent
 * a mass of its own.
 */
#include "content/prefabs/drag_cars.h"

#include "content/prefabs/player_car.h"
#include "core/car/car_controller.h"
#include "garage/car_table.h"
#include "modes/drag/auto_race.h"
#include "modes/drag/drag_effects.h"
#include "modes/drag/drag_table.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/noise.h"
#include "platform/tween/tween_animation.h"
#include "world/car_modifier.h"

namespace cc {
namespace {

constexpr float kRollingSpeed = 4.6f;  // metres per second
const vec3 kRacingCameraPoint{-0.4f, 0.1f, 0};

// Needs a root that already has its controller, rigidbody and body. The driver is returned so that
// the player's wheelie settings can be added.
Ref<AutoRace> fitForTheStrip(Ref<Object> root, float launch) {
  const Ref<WVB_CarControllerV3> controller = root->get<WVB_CarControllerV3>();
  const Ref<ForceApplier> shove = root->add<ForceApplier>();
  shove->v3 = controller;
  shove->rig = root->get<Rigidbody>();
  shove->rig->velocity = kForward * kRollingSpeed;
  shove->force = launch;

  const Ref<BodyEffects> body = root->getInChildren<BodyEffects>();
  body->object()->add<SetRotation>()->paint = body->looks.paintwork;
  const Ref<AutoRace> driver = root->add<AutoRace>();
  driver->rc = controller;
  return driver;
}

void addBodyMotion(const BodyEffects& body) {
  body.looks.chassis->parent()->add<ObjectShake>();
  NoiseMotion& weave = *body.object()->add<NoiseMotion>();
  // Both noises start switched off; the values below only prepare a sway across and along the
  // road, with none in height.
  weave.positionNoise = weave.rotationNoise = false;
  weave.positionFrequency = 0.6f;
  weave.positionAmplitude = {0.25f, 0, 0.3f};
}

}  // namespace

Ref<Object> buildDragPlayer(int garageIndex) {
  const Ref<Object> root = buildPlayerCar(garageIndex, CarRole::DragPlayer);
  AutoRace& driver = *fitForTheStrip(root, dragTable().playerLaunch);
  driver.Wheeliecar = garageIndex >= dragTable().firstWheelieCar;
  // The modifier is there because only the opponent is built without one.
  driver.WheelieCOM = root->get<CarModifier>()->WheelieCOM;
  driver.OrgCOM = root->get<CarModifier>()->OrgCOM;
  addBodyMotion(*root->getInChildren<BodyEffects>());

  const Ref<Object> cameraPoint = root->find("CameraPoint");
  cameraPoint->add<lookat>();
  cameraPoint->add<TweenAnimation>(
      [cameraPoint](TweenAnimation&) { return tween::moveLocal(cameraPoint, kRacingCameraPoint, 2); }, "a");
  return root;
}

Ref<Object> buildDragOpponent(int liveryIndex) {
  // A livery past the garage's last car borrows that car's body and figures but keeps its own
  // livery, so the second index is not limited.
  const RaceCar car =
      buildRaceCar(std::min(liveryIndex, kGarageCars - 1), CarRole::DragOpponent, at(dragLiveries(), liveryIndex));
  car.rigid->mass = dragTable().opponentMass;
  fitForTheStrip(car.root, dragTable().opponentLaunch);
  return car.root;
}

}  // namespace cc
