/*
 * Builds road vehicles, the police car and wreck parts from a body's Near art, and lists the
 * loading jobs that prepare them. buildRoadVehicle makes and paints a car; buildTrafficModel then
 * hangs lights on its lamps and takes over the head lamp flares, while buildPoliceModel adds two
 * hidden halos. For wrecks, tearApart splits the mesh and wreckFragments keeps the result by body
 * name, so a later wreck of that body needs only its own objects and paint.
 */
#include "content/models/traffic_model.h"

#include "content/models/vehicle/vehicle.h"
#include "content/models/vehicle/wheels.h"
#include "platform/base/content_cache.h"
#include "platform/render/mesh_renderer.h"
#include "world/traffic_table.h"

namespace cc {
namespace {

constexpr const char* kPoliceBody = "police";
constexpr float kScorch = 0.6f;

Vehicle buildRoadVehicle(Ref<Object> parent, const std::string& body, Color paint) {
  const auto art = vehicleArt(body, Fineness::Near);
  const Vehicle vehicle = buildVehicle(parent, *art, trafficWheel(art->design.wheels, Fineness::Near));
  setPaint(vehicle.looks, paint);
  return vehicle;
}

// Lights that shine on nothing: they only say how brightly the lamp glows.
void addLights(const Vehicle& vehicle, Vehicle::LampIndex index, std::vector<Ref<Light>>& lights) {
  // A reference, since lamp.light must be stored in the vehicle's own glow and not in a copy.
  LampGlow::Lamp& lamp = vehicle.glow->lamps[index];
  for (const Ref<LensFlare>& flare : lamp.flares) {
    lamp.light = flare->object()->add<Light>();
    lamp.light->range = 0;
    lamp.light->intensity = 0;
    lights.push_back(lamp.light);
  }
}

enum Fragment { kNose, kTail, kRoof, kLeftDoors, kRightDoors, kFragments };

// The order of the tests decides: nose and tail win over the roof, and the doors get the rest. The
// sine makes the tear ragged by up to 0.12 m, so on a 4.5 m body the nose starts somewhere between
// z = 0.78 and 1.02.
Fragment fragmentAt(const BodyDesign& body, vec3 point) {
  const float tear = 0.12f * std::sin(9 * point.x + 7 * point.y);
  if (point.z > body.length * 0.2f + tear) return kNose;
  if (point.z < -body.length * 0.2f + tear) return kTail;
  if (point.y > body.belt(0.5f) - 0.1f) return kRoof;
  return point.x < 0 ? kLeftDoors : kRightDoors;
}

// The fragments keep the body's coordinates, by which its sheet is laid on.
std::array<MeshPtr, kFragments> tearApart(const VehicleArt& art) {
  const Mesh& whole = *art.mesh;
  std::array<MeshBuilder, kFragments> builders;
  // Maps an index of the whole mesh to its index in a fragment. Triangles 7, 8, 9 and 9, 8, 12 in
  // an empty fragment become 0, 1, 2 and 2, 1, 3.
  std::array<std::map<uint32_t, uint32_t>, kFragments> copies;
  for (size_t first = 0; first < whole.indices.size(); first += 3) {
    // The first corner decides for the whole triangle, so none is cut or lost.
    const Fragment fragment = fragmentAt(art.design, whole.vertices[whole.indices[first]].position);
    Mesh& mesh = builders[fragment].mesh;
    for (const uint32_t index : std::span(whole.indices).subspan(first, 3)) {
      const auto [copy, isNew] = copies[fragment].try_emplace(index, uint32_t(mesh.vertices.size()));
      if (isNew) mesh.vertices.push_back(whole.vertices[index]);
      mesh.indices.push_back(copy->second);
    }
  }
  std::array<MeshPtr, kFragments> fragments;
  std::ranges::transform(builders, fragments.begin(), &MeshBuilder::build);
  return fragments;
}

// The key holds neither paint nor fineness: paint belongs to the material, and callers must keep
// to one fineness for a body.
std::array<MeshPtr, kFragments> wreckFragments(const VehicleArt& art) {
  return *cached("wreck " + art.design.name, [&] { return tearApart(art); });
}

Ref<Object> addHalo(const CarLooks& car, float side, Color color) {
  const Ref<Object> halo =
      addFlare(car.chassis, {0.36f * side, car.bounds.max.y + 0.12f, -0.25f}, color, {3, 2.2f})->object();
  const Ref<Light> light = halo->add<Light>();
  light->color = color;
  light->intensity = 1.5f;
  light->range = 9;
  halo->setActive(false);
  return halo;
}

}  // namespace

TrafficModel buildTrafficModel(Ref<Object> parent, const std::string& body, Color paint) {
  const Vehicle vehicle = buildRoadVehicle(parent, body, paint);
  TrafficModel model{.looks = vehicle.looks};
  for (const CarLooks::Wheel& wheel : model.looks.wheels) model.wheelModels.push_back(wheel.spinner);
  // The lights must be added before the swap below, which leaves the head lamp of the glow without
  // flares. Both head lists then run in the same order.
  addLights(vehicle, Vehicle::kHead, model.headLights);
  addLights(vehicle, Vehicle::kBrake, model.brakeLights);
  addLights(vehicle, Vehicle::kLeftSignal, model.signalLights);
  addLights(vehicle, Vehicle::kRightSignal, model.signalLights);
  // The driver flashes these, and never above half brightness.
  model.flares.swap(vehicle.glow->lamps[Vehicle::kHead].flares);
  for (const Ref<LensFlare>& flare : model.flares) {
    flare->color *= Color(vec3(2), 1);
    flare->size *= vec2(1.7f, 2.2f);
  }
  return model;
}

std::vector<WreckPiece> buildWreckPieces(Ref<Object> parent, const std::string& body, Color paint) {
  const auto art = vehicleArt(body, Fineness::Near);
  const MaterialPtr scorched = makePaintwork(*art, paint * Color(vec3(kScorch), 1));
  // A torn panel is an open shell, so its inside must be drawn too.
  scorched->cull = Cull::None;
  std::vector<WreckPiece> pieces;
  for (const MeshPtr& fragment : wreckFragments(*art)) {
    // The piece sits at the fragment's centre and its mesh is moved back by as much. Nothing
    // shifts, yet the piece turns about its own middle.
    const Ref<Object> piece = parent->addChild("Panel", fragment->bounds.center());
    addMesh(piece, "Mesh", fragment, scorched)->object()->setLocalPosition(-fragment->bounds.center());
    pieces.push_back({piece, fragment->bounds.size()});
  }
  const MeshPtr wheel = trafficWheel(art->design.wheels, Fineness::Near);
  for (const vec3 center : wheelCenters(art->design)) {
    const Ref<Object> piece = parent->addChild("Wheel", center);
    const Ref<Object> rim = addMesh(piece, "Mesh", wheel, makePartsMaterial())->object();
    // One wheel mesh serves both sides, so those at negative x are turned half round.
    rim->setLocalEulerAngles({0, center.x < 0 ? 180 : 0, 0});
    rim->setLocalScale(vec3(art->design.wheelRadius));
    pieces.push_back({piece, wheel->bounds.size() * art->design.wheelRadius});
  }
  return pieces;
}

PoliceModel buildPoliceModel(Ref<Object> parent) {
  const CarLooks car = buildRoadVehicle(parent, kPoliceBody, rgb(0x14161E)).looks;
  return {car, addHalo(car, 1, rgb(0xFF2020)), addHalo(car, -1, rgb(0x2060FF))};
}

LoadJobs trafficModelJobs() {
  LoadJobs jobs;
  const auto prepare = [&](const std::string& body) {
    // Captures the name by value, because the job runs after prepare has returned. The wreck is
    // built here for its cache entry, and the returned meshes are dropped.
    jobs.push_back([body] {
      const auto art = vehicleArt(body, Fineness::Near);
      trafficWheel(art->design.wheels, Fineness::Near);
      wreckFragments(*art);
    });
  };
  for (const TrafficSpec& vehicle : trafficTable()) prepare(vehicle.body);
  prepare(kPoliceBody);
  return jobs;
}

}  // namespace cc
