/*
 * Builds the car that every role shares: rigidbody, controller with four wheels, engine sound,
 * body and collider, and then the parts that only some roles need. The pieces are gathered in a
 * RaceCar as they are made, and later steps read earlier ones, so the order in buildRaceCar
 * matters. Heights are given above the road and converted to the root's space, because the root
 * itself rides at kCarRestHeight.
 */
#include "content/prefabs/race_car.h"

#include "content/models/effects.h"
#include "content/prefabs/car_body.h"
#include "content/prefabs/engine_note.h"
#include "content/sounds/sounds.h"
#include "core/car/car_controller.h"
#include "core/car/car_damage.h"
#include "core/car/chassis.h"
#include "core/car/telemetry.h"
#include "core/car/wheel.h"
#include "core/layers.h"
#include "core/tags.h"
#include "garage/car_table.h"
#include "platform/physics/rigidbody.h"
#include "world/car_modifier.h"

namespace cc {
namespace {

// Every car rides on the same chassis whatever its body, so that all of them steer alike. Heights are above the road.
constexpr float kHalfWheelbase = 1.3f;
constexpr float kHalfTrack = 0.8f;
constexpr float kMassHeight = 0.2f;
// Still 0.6 m ahead of the rear axle. With the mass this far back and also higher, the nose lifts
// more easily.
constexpr float kWheelieMassSetback = 0.7f;
constexpr float kGroundClearance = 0.3f;
constexpr float kColliderHeight = 1.1f;
constexpr float kWidestCollider = 1.85f;  // passes between two lanes' cars by a whisker
constexpr float kRearSideRate = 35;
constexpr float kRearYawSteering = 1.9f;
constexpr float kRearSidewaysFriction = 8;  // above the front's, so that a slide always straightens
constexpr int kFirstTurboCar = 4;
constexpr float kRacerEngineVolume = 0.5f;

// For places local to the root only: the root is kCarRestHeight up, so a point on the road has a
// local height of minus that.
vec3 aboveRoad(vec3 place) { return place - kUp * kCarRestHeight; }

Ref<Rigidbody> addRigidbody(Ref<Object> root) {
  const Ref<Rigidbody> rigid = root->add<Rigidbody>();
  rigid->mass = 1500;
  rigid->inertia = {2400, 1000, 700};
  rigid->drag = 0.03f;
  rigid->frozenYawDecay = 10;
  rigid->centerOfMass = aboveRoad(kUp * kMassHeight);
  return rigid;
}

Ref<WVB_WheelCollider> addWheel(Ref<WVB_CarControllerV3> car, const char* name, float x, float z) {
  const Ref<Object> object = car->object()->addChild(name);
  const Ref<WheelCollider> tyre = object->add<WheelCollider>();
  // Puts the hub where the spring is half compressed: a radius of 0.3 with 0.2 of travel would
  // give 0.4 above the road.
  const float height = tyre->radius + tyre->suspensionDistance / 2;
  object->setLocalPosition(aboveRoad({x, height, z}));
  const Ref<WVB_WheelCollider> wheel = object->add<WVB_WheelCollider>();
  wheel->carController = car;
  wheel->wheelCollider = tyre;
  // Front wheels, those with a positive z, keep the tyre's defaults. Everything below is for the
  // rear: its own grip and steering values, and the skid marks.
  if (z > 0) return wheel;
  tyre->sideRate = kRearSideRate;
  tyre->sidewaysFriction = kRearSidewaysFriction;
  tyre->yawSteering = kRearYawSteering;
  wheel->skidMark = effects::skidMark(object);
  // Undoes the hub's height, leaving the mark 2 cm above the road so that the surface does not
  // swallow it.
  wheel->skidMark->object()->setLocalPosition(kUp * (0.02f - height));
  return wheel;
}

// Takes the first entry of each figure in the car's table row. The remaining settings here are the
// same for all cars, except the turbo, which starts with index 4.
Ref<WVB_CarControllerV3> addController(Ref<Object> root, int garageIndex) {
  const CarSpec& spec = at(carTable().cars, garageIndex);
  const Ref<WVB_CarControllerV3> car = root->add<WVB_CarControllerV3>();
  car->maxspeed = spec.topSpeed[0];
  car->engineTorque = spec.engineTorque[0];
  car->highspeedsteerAngle = spec.steerAngle[0];
  car->brakeTorque = spec.brakeTorque[0];
  car->steerAngle = 23;
  car->engineInertia = 3;
  car->useTurbo = garageIndex >= kFirstTurboCar;
  car->hornClip = clip(Sound::Horn);
  car->FrontLeftWheelCollider = addWheel(car, "Front Left", -kHalfTrack, kHalfWheelbase);
  car->FrontRightWheelCollider = addWheel(car, "Front Right", kHalfTrack, kHalfWheelbase);
  car->RearLeftWheelCollider = addWheel(car, "Rear Left", -kHalfTrack, -kHalfWheelbase);
  car->RearRightWheelCollider = addWheel(car, "Rear Right", kHalfTrack, -kHalfWheelbase);
  car->damage = root->add<CarDamage>();
  car->damage->contactSparkeList = {effects::sparks(root->addChild("All Contact Particles"))};
  return car;
}

Ref<Object> addBodyCollider(Ref<Object> root, const Bounds& bounds) {
  const Ref<Object> object = root->addChild("Collider");
  // Copies the root's tag, so the root must be tagged before this is called.
  object->setTag(root->tag());
  const Ref<Collider> box = object->add<Collider>();
  // Only the width is limited: a body 2 m wide gets a box of 1.85 m, and one of 1.8 m keeps its
  // own. The length follows the model, and the height is fixed, spanning 0.3 to 1.4 m above the
  // road.
  box->size = {std::min(bounds.size().x, kWidestCollider), kColliderHeight, bounds.size().z};
  box->center = aboveRoad({0, kGroundClearance + kColliderHeight / 2, bounds.center().z});
  return object;
}

// Reads the body, both centres of mass and the controller's AI flag, so all of them must be set by
// now.
void addModifier(RaceCar& car, int garageIndex) {
  car.modifier = car.root->add<CarModifier>();
  CarModifier& modifier = *car.modifier;
  modifier.carName = car.body->carName;
  modifier.garageIndex = garageIndex;
  modifier.isAI = car.controller->AIController;
  modifier.thisCarController = car.controller;
  modifier.WheelieCOM = car.wheelieCOM;
  modifier.OrgCOM = car.orgCOM;
  modifier.originalBody = car.body;
  // Holds the controller, so that another garage body can be built for this same car later. Such a
  // body comes without a livery.
  modifier.buildBody = [controller = car.controller](int index) { return buildCarBody(controller, index); };
}

void addPlayerParts(RaceCar& car) {
  // The mount between root and camera point lets the whole view be raised without touching the
  // point's own position.
  car.cameraPoint = car.root->addChild("Camera Mount")->addChild("CameraPoint");
  car.cameraPoint->setTag(tags::kCameraPoint);
  car.bonnetSpot = car.root->addChild("Bonnet View", aboveRoad(car.body->looks.bonnetView));
  // Hidden from the start, so a camera added to it does not draw until the spot is shown.
  car.bonnetSpot->setActive(false);
  car.sparksLeft = effects::sparks(car.root);
  car.sparksRight = effects::sparks(car.root);
  car.root->add<CarTelemetry>()->carController = car.controller;
}

void addDragParts(const CarLooks& looks) {
  // Needs at least one exhaust. A model with just one gets both flames at the same mouth, and each
  // keeps its own tag.
  for (const auto& [tag, mouth] : {std::pair("jf1", looks.exhausts.front()), std::pair("jf2", looks.exhausts.back())}) {
    effects::exhaustFlame(looks.chassis->addChild("Flame Burst", mouth))->object()->setTag(tag);
  }
}

}  // namespace

RaceCar buildRaceCar(int garageIndex, CarRole role, const std::optional<Livery>& livery) {
  const bool player = role == CarRole::Player || role == CarRole::DragPlayer;
  RaceCar car{newObject(livery ? livery->driver : at(carTable().cars, garageIndex).name)};
  // Tag and layer come first, as the collider copies the tag further down.
  car.root->setTag(player ? tags::kPlayer : tags::kEnemy);
  car.root->layer = player ? layers::kPlayer : layers::kRacer;
  car.root->setPosition(kUp * kCarRestHeight);
  car.rigid = addRigidbody(car.root);
  car.controller = addController(car.root, garageIndex);
  // Set before the modifier is added, which copies it.
  car.controller->AIController = !player;
  if (role == CarRole::Racer) car.controller->maxEngineSoundVolume = kRacerEngineVolume;
  // Only a drag car pulls away from a standstill. On the road a car that braked hard has had no throttle for a while,
  // and the margin would then hold its clutch open in first gear, leaving it no drive to cross a lane.
  car.controller->useClutchMarginAtFirstGear = role == CarRole::DragPlayer || role == CarRole::DragOpponent;
  // The rigidbody's centre is already in the root's space, so it is used here without another
  // conversion.
  car.controller->COM = car.orgCOM = car.root->addChild("COM", car.rigid->centerOfMass);
  car.wheelieCOM = car.root->addChild("Wheelie COM", aboveRoad({0, 0.7f, -kWheelieMassSetback}));
  addEngineNote(car.controller, garageIndex);

  car.body = buildCarBody(car.controller, garageIndex, livery);
  car.body->fitTo(*car.controller);
  car.chassis = car.body->object()->getInChildren<WVB_Chassis>();
  car.bodyCollider = addBodyCollider(car.root, car.body->looks.bounds);
  // A drag opponent is left without a modifier, so its `modifier` stays unset and callers must not
  // rely on it.
  if (role != CarRole::DragOpponent) addModifier(car, garageIndex);
  if (player) addPlayerParts(car);
  if (role == CarRole::DragPlayer) addDragParts(car.body->looks);
  return car;
}

}  // namespace cc
