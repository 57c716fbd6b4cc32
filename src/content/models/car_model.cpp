/*
 * Puts together a car for the garage or the road: the vehicle itself, then the parts that are
 * added to it, which are rims for near and far, decals, neon, a shield and, in the garage, brake
 * calipers. The results are gathered in one CarLooks, which dress() finishes at the end. The job
 * lists call the same makers ahead of time, so a new costly part needs a job as well as a call.
 */
#include "content/models/car_model.h"

#include "content/models/vehicle/decals.h"
#include "content/models/vehicle/vehicle.h"
#include "content/models/vehicle/wheels.h"
#include "garage/car_table.h"
#include "platform/base/content_cache.h"
#include "platform/render/mesh_renderer.h"

namespace cc {
namespace {

constexpr float kNeonReach = 1.3f;
constexpr float kShowroomHeadGlow = 0.7f;

Fineness finenessOf(CarDetail detail) { return detail == CarDetail::Garage ? Fineness::Garage : Fineness::Race; }

void addShield(CarLooks& car) {
  const MeshPtr bubble = cached("shield bubble", [] { return MeshBuilder().sphere(vec3(0), vec3(1), 40).take(); });
  const auto material =
      std::make_shared<Material>(Material{"car_shield", Blend::Additive, Cull::Back, renderQueue::kTransparent});
  material->set("_Color", rgb(0x22D8FF));
  car.shield = addMesh(car.chassis, "Shield", bubble, material)->object();
  car.shield->setLocalPosition(kUp * 0.45f);
  // The bubble is one cached mesh for all cars, so its fit to a body comes from this scale of the
  // body's bounds.
  car.shield->setLocalScale(car.bounds.max * vec3(1.5f, 0.95f, 1.36f));
  car.shield->setActive(false);
}

void addCalipers(const CarLooks& car) {
  for (const CarLooks::Wheel& wheel : car.wheels) {
    // A caliper hangs on the wheel's mount, not on the rim, and borrows the rim's material, so
    // whatever changes that material changes both.
    const Ref<Object> caliper = addMesh(wheel.mount, "Caliper", brakeCaliper(), wheel.rim->material)->object();
    // Turned over on the left, and then back up to where its twin sits.
    if (wheel.mount->localPosition().x < 0) caliper->setLocalRotation(fromEuler({56, 0, 180}));
    caliper->setLocalScale(vec3(car.wheelRadius));
  }
}

}  // namespace

CarLooks buildCarModel(Ref<Object> parent, const std::string& body, CarDetail detail) {
  const auto art = vehicleArt(body, finenessOf(detail));
  const auto rims = garageWheels(art->fineness);
  CarLooks car = buildVehicle(parent, *art, rims[0]).looks;
  car.rimMeshes = rims;
  // The far rims are of Near fineness whichever detail was asked for.
  car.farRimMeshes = garageWheels(Fineness::Near);
  car.decals = decalTextures();
  // The neon lies beside the shadow, under the same parent, and starts black until it is given a
  // colour.
  car.neon = addMesh(car.shadow->parent(), "Neon", makeGroundPatch(art->design, kNeonReach),
                     makeShadowMaterial(art->design, rgb(0)));
  addShield(car);
  if (detail == CarDetail::Garage) {
    addCalipers(car);
    car.lamps.head->set("_EmissionColor", Color(kShowroomHeadGlow));
  }
  // Dressing comes after the parts are in place, as it works on the finished CarLooks.
  dress(car, {});
  return car;
}

LoadJobs carModelJobs(const std::string& body, CarDetail detail) {
  const Fineness fineness = finenessOf(detail);
  return {[=] { vehicleArt(body, fineness); }, [=] { garageWheels(fineness); }, [] { garageWheels(Fineness::Near); },
          [] { decalTextures(); }};
}

LoadJobs carModelJobs(CarDetail detail) {
  const auto& cars = carTable().cars;
  // The first car brings the four jobs of one body, and each further car adds only its own art, as
  // rims and decals are shared. Ten cars make 4 + 9 = 13 jobs. The table must hold at least one
  // car.
  LoadJobs jobs = carModelJobs(cars[0].body, detail);
  for (size_t i = 1; i < cars.size(); ++i)
    jobs.push_back([=, body = cars[i].body] { vehicleArt(body, finenessOf(detail)); });
  return jobs;
}

}  // namespace cc
