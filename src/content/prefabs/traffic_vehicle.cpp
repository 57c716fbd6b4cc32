/*
 * Assembles a traffic vehicle from its spec: a painted model, a rigid body without gravity, a body
 * box, and the traffic car component that is given the model's wheels, lights and flares. The root
 * is on the traffic layer. The wreck is only a recipe here, run when the car asks for it, while
 * the respray component repaints the same looks whenever the car is realigned. A crash level may
 * add an arrow overhead.
 */
#include "content/prefabs/traffic_vehicle.h"

#include "content/models/effects.h"
#include "content/models/pickup_models.h"
#include "content/models/traffic_model.h"
#include "content/sounds/sounds.h"
#include "core/layers.h"
#include "platform/physics/physics.h"
#include "platform/scene/random.h"
#include "world/car_wreck.h"
#include "world/traffic_car.h"
#include "world/traffic_collision_detection.h"

namespace cc {
namespace {

constexpr float kMass = 1200;
constexpr float kBoxWidthShare = 0.92f;  // a graze of the paint is no hit
constexpr float kBoxClearance = 0.1f;
constexpr float kWreckPower = 1400;
const vec3 kWreckTumble{9, 5, 7};
constexpr float kArrowClearance = 0.4f;
constexpr float kArrowBob = 0.6f;

// A handful of cars make all the traffic, so each comes back in another colour.
class Respray : public Component {
 public:
  Respray(CarLooks looks, std::vector<Color> paints) : looks_(std::move(looks)), paints_(std::move(paints)) {
    // The call is found by this string, so it must match the name that is sent. The new paint is
    // picked at random and may equal the old one.
    registerCall("OnReAligned", &Respray::respray);
  }

 private:
  void respray() { setPaint(looks_, Random::pick(paints_)); }

  CarLooks looks_;
  std::vector<Color> paints_;
};

Ref<Object> buildWreck(const std::string& body, Color paint) {
  const auto wreck = newObject("Wreck");
  for (const WreckPiece& piece : buildWreckPieces(wreck, body, paint)) {
    const auto rigid = piece.object->add<Rigidbody>();
    rigid->inertia = piece.size;
    // A random point in the unit sphere scaled per axis, so no piece spins faster than 9, 5 and 7
    // about x, y and z.
    rigid->angularVelocity = Random::insideUnitSphere() * kWreckTumble;
    piece.object->add<MainMesh>();
  }
  const auto carWreck = wreck->add<CarWreck>();
  carWreck->power = kWreckPower;
  // The first call gives a factory and the second runs it, so the blast is made along with the
  // wreck.
  carWreck->blast = effects::smashBlast()();
  return wreck;
}

// Over a vehicle that the crash level wants destroyed.
void addTargetArrow(QJ_TrafficCar& car, const Bounds& bounds) {
  // Reads carType, so the car must have its type before this is called.
  if (CrashStats::targetOf(car.carType) == 0) return;
  const float low = bounds.max.y + kArrowClearance;
  car.Arrow = car.object()->addChild("TargetArrow", {0, low, bounds.center().z});
  buildTargetArrowModel(car.Arrow);
  const auto arrow = car.Arrow->add<CrashArrow>();
  arrow->kind = car.carType;
  arrow->initialPosition = low;
  arrow->targetPosition = low + kArrowBob;
}

// The bounds are a copy, so the model's own stay whole for the arrow. Only the bottom is raised,
// to 0.1, and only the width shrinks: a body 2 wide gets a box of 1.84 about the same centre.
Ref<Collider> addBodyBox(Ref<Object> root, Bounds bounds) {
  bounds.min.y = kBoxClearance;
  const auto box = root->addChild("Body")->add<Collider>();
  box->center = bounds.center();
  box->size = bounds.size() * vec3(kBoxWidthShare, 1, 1);
  return box;
}

}  // namespace

Ref<Object> buildTrafficVehicle(const TrafficSpec& vehicle) {
  const auto root = newObject(vehicle.name);
  const TrafficModel model = buildTrafficModel(root, vehicle.body, Random::pick(vehicle.paints));
  root->layer = layers::kTraffic;
  const auto rigid = root->add<Rigidbody>();
  rigid->mass = kMass;
  rigid->useGravity = false;

  const auto car = root->add<QJ_TrafficCar>();
  car->bodyCollider = addBodyBox(root, model.looks.bounds);
  // The paint is looked up when the wreck is built, not now, because a respray may have come in
  // between.
  car->wreckCarMesh = [body = vehicle.body, looks = model.looks] { return buildWreck(body, paintOf(looks)); };
  car->maximumSpeed = vehicle.maximumSpeed;
  car->maximumSpeed02 = vehicle.maximumSpeed02;
  car->carType = CrashStats::CarType(vehicle.kind);
  car->wheelModels = model.wheelModels;
  car->headLights = model.headLights;
  car->flares = model.flares;
  car->brakeLights = model.brakeLights;
  car->signalLights = model.signalLights;
  car->engineSound = clip(Sound::TrafficEngine);
  root->add<QJ_TrafficCarCollisionDetection>();
  root->add<Respray>(model.looks, vehicle.paints);
  addTargetArrow(*car, model.looks.bounds);
  return root;
}

}  // namespace cc
