/*
 * Turns a body design into shared art and builds complete vehicles from it. vehicleArt makes
 * meshes, sheet, lamp places and exhaust mouths once for a body and fineness and caches them;
 * buildVehicle then hangs objects that point at this art below a "Model" root, with materials of
 * their own so that vehicles can differ in colour. Its steps have a fixed order: measure fills in
 * the wheel centres and lamp places, addBody creates the chassis and paintwork, and the wheels and
 * addLamps then use these. Art stores lamps for the right side only, and the left comes from
 * mirroring.
 */
#include "content/models/vehicle/vehicle.h"

#include "content/models/vehicle/body_fittings.h"
#include "content/models/vehicle/body_mesh.h"
#include "content/models/vehicle/body_sheet.h"
#include "content/models/vehicle/body_surface.h"
#include "content/models/vehicle/wheels.h"
#include "garage/car_table.h"
#include "platform/base/content_cache.h"
#include "platform/render/mesh_renderer.h"

namespace cc {
namespace {

constexpr float kFarFromDistance = 55;
// The wheels outlast the change to the far mesh, because each measures its own distance.
constexpr float kWheelsUntilDistance = kFarFromDistance + 5;

// Multiplying a point by this mirrors it across the middle plane x = 0.
const vec3 kOtherSide{-1, 1, 1};

// The middle of the marks that make the outer lamp of one end.
vec3 findLamp(const BodyDesign& body, float end) {
  // The front's outer lamps are recognised by their projector marks, the rear's by their brake
  // marks.
  const Mark::Style style = end > 0 ? Mark::Style::Projector : Mark::Style::Brake;
  vec3 sum(0);
  for (const Mark& mark : end > 0 ? body.front : body.rear) {
    for (const vec2 point : mark.points) {
      // x and y add up the points while z counts them: (0.5, 0.6) and (0.7, 0.8) give (1.2, 1.4,
      // 2), hence a middle of (0.6, 0.7). Points up to x = 0.4 are left out, so marks near the
      // centre line don't pull the lamp inward.
      if (mark.style == style && point.x > 0.4f) sum += vec3(point, 1);
    }
  }
  if (sum.z == 0) throw FatalError(fmt::format("bodies/{}.toml: expected projector and brake marks", body.name));
  const vec2 place = body.onEnd(end, vec2(sum) / sum.z);
  // A tail lamp above the belt line takes the rearmost z of the bounds; other lamps get their
  // depth from the surface through findOnEnd.
  const bool onCargoBox = end < 0 && place.y > body.belt(0);
  return onCargoBox ? vec3(place, body.bounds().min.z) : findOnEnd(body, end, place);
}

// Bakes the four wheels into the body's mesh, so they neither spin nor steer and have the "alloy"
// style whatever wheel buildVehicle is given. Wheels on the left are turned half round, because a
// wheel's face is built toward +x.
Mesh makeFarMesh(const BodyDesign& body) {
  const MeshPtr wheel = trafficWheel("alloy", Fineness::Far);
  MeshBuilder builder;
  builder.append(makeBodyMesh(body, Fineness::Far));
  for (const vec3 center : wheelCenters(body)) {
    builder.at(center, {0, center.x < 0 ? 180 : 0, 0}, vec3(body.wheelRadius)).append(*wheel);
  }
  return builder.take();
}

// A mesh that a fineness doesn't need stays null, and addWheel and addBody test for that before
// they add a step for distance.
VehicleArt makeArt(const std::string& name, Fineness fineness) {
  VehicleArt art{.design = loadBodyDesign(name), .fineness = fineness};
  const BodyDesign& body = art.design;
  art.mesh = std::make_shared<Mesh>(makeBodyMesh(body, fineness));
  if (fineness > Fineness::Near) art.nearMesh = std::make_shared<Mesh>(makeBodyMesh(body, Fineness::Near));
  if (fineness != Fineness::Garage) art.farMesh = std::make_shared<Mesh>(makeFarMesh(body));
  art.shadowMesh = makeGroundPatch(body, 0.45f);
  // The lambda holds copies, because body refers into the local art and would dangle if painting
  // ran after the return.
  art.sheet = std::make_shared<Texture>(repaintable([body, fineness] { return makeBodySheet(body, fineness); }));
  art.headLamp = findLamp(body, 1);
  art.tailLamp = findLamp(body, -1);
  for (const vec3 mouth : exhaustMouths(body)) {
    // A mouth on the centre line is its own mirror image and is added once. Mouths at x = 0.5 and
    // x = 0 give three exhausts: -0.5, 0.5 and 0.
    if (mouth.x != 0) art.exhausts.push_back(mouth * kOtherSide);
    art.exhausts.push_back(mouth);
  }
  return art;
}

// Mount, spinner and rim are nested so that steering or height, spin, and the rim's fixed half
// turn and scale don't overwrite one another. The scale takes the unit wheel to the car's wheel
// radius.
CarLooks::Wheel addWheel(Ref<Object> root, vec3 center, const VehicleArt& art, const MeshPtr& mesh,
                         const MaterialPtr& material) {
  CarLooks::Wheel wheel{.mount = root->addChild("Wheel", center)};
  wheel.spinner = wheel.mount->addChild("Spinner");
  wheel.rim = addMesh(wheel.spinner, "Rim", mesh, material);
  wheel.rim->object()->setLocalEulerAngles({0, center.x < 0 ? 180 : 0, 0});
  wheel.rim->object()->setLocalScale(vec3(art.design.wheelRadius));
  wheel.rim->mirrored = art.fineness == Fineness::Garage;
  wheel.rim->castsShadow = true;
  if (art.nearMesh) wheel.rim->farDetails.push_back({kCoarseFromDistance, mesh});
  // From 60 on the wheel has no mesh, as the body's far mesh, in use from 55, brings its own.
  if (art.farMesh) wheel.rim->farDetails.push_back({kWheelsUntilDistance, nullptr});
  return wheel;
}

// The shadow hangs from a "Ground" child of the root rather than from the chassis, so it stays on
// the road when the chassis moves. The ghost material is only prepared here; the body starts with
// its paintwork.
void addBody(CarLooks& car, const VehicleArt& art) {
  car.chassis = car.root->addChild("Chassis");
  car.paintwork = makePaintwork(art, Color(1));
  car.ghost = std::make_shared<Material>(Material{"car_ghost", Blend::Alpha, Cull::Back, renderQueue::kTransparent});
  car.body = addMesh(car.chassis, "Body", art.mesh, car.paintwork);
  car.body->mirrored = art.fineness == Fineness::Garage;
  car.body->castsShadow = true;
  if (art.nearMesh) car.body->farDetails.push_back({kCoarseFromDistance, art.nearMesh});
  if (art.farMesh) car.body->farDetails.push_back({kFarFromDistance, art.farMesh});
  car.shadow =
      addMesh(car.root->addChild("Ground"), "Shadow", art.shadowMesh, makeShadowMaterial(art.design, rgb(0)))->object();
}

void measure(CarLooks& car, const VehicleArt& art) {
  const BodyDesign& body = art.design;
  car.bounds = body.bounds();
  car.wheelRadius = body.wheelRadius;
  car.wheelCenters = wheelCenters(body);
  // Index 0 is the left lamp and 1 the right, which addLamps relies on when it places the signals.
  car.headLamps = {art.headLamp * kOtherSide, art.headLamp};
  car.tailLamps = {art.tailLamp * kOtherSide, art.tailLamp};
  car.exhausts = art.exhausts;
  // The bonnet view sits 0.25 behind the front of the cabin. Without a cabin it sits at the very
  // front: a length of 4.4 gives z = 2.2.
  const float cowl = body.cabin ? body.cabin->frontZ - 0.25f : body.length / 2;
  car.bonnetView = {0, body.belt(body.along(cowl)) + 0.38f, cowl};
}

Ref<LampGlow> addLamps(CarLooks& car) {
  const Ref<LampGlow> glow = car.root->add<LampGlow>();
  glow->paintwork = car.paintwork;
  // Creates one lamp with black emission and flares of zero brightness, and registers it with the
  // glow. The returned material is the very one the glow holds, so both sides change together.
  const auto addLamp = [&](const char* uniform, std::initializer_list<vec3> places, Color color, vec2 size) {
    LampGlow::Lamp lamp{std::make_shared<Material>(), uniform};
    lamp.material->set("_EmissionColor", Color(0));
    for (const vec3 place : places) {
      const auto flare = addFlare(car.chassis, place, color, size);
      // Flares are directional, so those at the rear are turned to face backward.
      flare->object()->setLocalEulerAngles({0, place.z > 0 ? 0 : 180, 0});
      flare->directional = true;
      flare->brightness = 0;
      lamp.flares.push_back(flare);
    }
    glow->lamps.push_back(lamp);
    return lamp.material;
  };
  const auto &heads = car.headLamps, &tails = car.tailLamps;
  const vec3 outward = kRight * 0.1f;
  const Color amber = rgb(0xFF9614);
  // The order must match Vehicle::LampIndex. A braced list is evaluated from left to right, so
  // glow->lamps fills up in the same order. The reverse lamp has no places and so gets a material
  // but no flares. Signals lie 0.1 further out than the lamps: a head lamp at x = 0.7 puts them at
  // -0.8 and 0.8.
  car.lamps = {addLamp("_HeadGlow", {heads[0], heads[1]}, rgb(0xB4D2FF), {0.95f, 0.4f}),
               addLamp("_BrakeGlow", {tails[0], tails[1]}, rgb(0xC81408), {0.95f, 0.55f}),
               addLamp("_ReverseGlow", {}, Color(1), vec2(0)),
               addLamp("_LeftGlow", {heads[0] - outward, tails[0] - outward}, amber, vec2(0.8f)),
               addLamp("_RightGlow", {heads[1] + outward, tails[1] + outward}, amber, vec2(0.8f))};
  return glow;
}

}  // namespace

std::shared_ptr<const VehicleArt> vehicleArt(const std::string& body, Fineness fineness) {
  // Both body and fineness belong in the key, or one fineness would be handed the meshes of
  // another.
  return cached(fmt::format("{} {}", body, int(fineness)), [&] { return makeArt(body, fineness); });
}

Vehicle buildVehicle(Ref<Object> parent, const VehicleArt& art, const MeshPtr& wheel) {
  CarLooks car{.root = newObject("Model", parent)};
  measure(car, art);
  addBody(car, art);
  // One material serves all four rims, so a change to it shows on each of them.
  const MaterialPtr wheelMaterial = makePartsMaterial();
  for (size_t i = 0; i < car.wheels.size(); ++i) {
    car.wheels[i] = addWheel(car.root, car.wheelCenters[i], art, wheel, wheelMaterial);
  }
  const Ref<LampGlow> glow = addLamps(car);
  return {car, glow};
}

std::array<vec3, 4> wheelCenters(const BodyDesign& body) {
  const auto rightWheel = [&](float axle) {
    // Moves in from the wheel's outer face by half its width: a face at 0.9 and a radius of 0.35
    // give 0.9 - 0.4 * 0.35 = 0.76. The height equals the radius, so the tyre touches y = 0.
    return vec3(wheelFaceX(body, axle) - kWheelHalfWidth * body.wheelRadius, body.wheelRadius, axle);
  };
  const vec3 front = rightWheel(body.frontAxle), rear = rightWheel(body.rearAxle);
  // The order is front left, front right, rear left, rear right; callers index by it.
  return {front * kOtherSide, front, rear * kOtherSide, rear};
}

MaterialPtr makePaintwork(const VehicleArt& art, Color paint) {
  const auto material = std::make_shared<Material>(Material{"car_body"});
  material->set("_Sheet", art.sheet).set("_Extent", sheetExtent(art.design));
  material->set("_DiffuseColor", paint).set("_GlassColor", carTable().windowTints[0]);
  return material;
}

MaterialPtr makePartsMaterial(Color paint) {
  const auto material = std::make_shared<Material>(Material{"car_part"});
  material->set("_DiffuseColor", paint);
  return material;
}

MaterialPtr makeShadowMaterial(const BodyDesign& body, Color neon) {
  const auto material =
      std::make_shared<Material>(Material{"car_shadow", Blend::Alpha, Cull::Back, renderQueue::kDecal});
  const Bounds bounds = body.bounds();
  // A car's cabin is narrower and shorter than its body; a box-like vehicle is full size all the way up.
  const float upperShare = bounds.max.y > 2 ? 0.9f : 0.45f;
  // One wheel is enough, since the left side mirrors the right and the axles are passed
  // separately.
  const vec3 wheel = wheelCenters(body)[CarLooks::kFrontRight];
  material->set("_Size", vec4(bounds.max.x, body.length / 2, bounds.max.y, upperShare));
  material->set("_Tyres", vec4(wheel.x, body.frontAxle, body.rearAxle, 0)).set("_Color", neon);
  return material;
}

MeshPtr makeGroundPatch(const BodyDesign& body, float margin) {
  // The small height keeps the patch out of the plane y = 0, where it would flicker against a
  // surface.
  const float x = body.halfWidth + margin, y = 0.012f, z = body.length / 2 + margin;
  return MeshBuilder().quad({-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}, kUp).build();
}

Ref<LensFlare> addFlare(Ref<Object> parent, vec3 position, Color color, vec2 size) {
  const Ref<LensFlare> flare = parent->addChild("Flare", position)->add<LensFlare>();
  flare->color = color;
  flare->size = size;
  return flare;
}

}  // namespace cc
