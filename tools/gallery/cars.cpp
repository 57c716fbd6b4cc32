/*
 * Defines the gallery's pictures of garage cars, traffic, looks, road scenes, a wreck and the
 * police. Each picture pairs a name with a function that receives a studio, builds its models
 * there and aims the camera. The pictures are constructed when the program starts, while their
 * functions are kept for later. Shared helpers frame a single vehicle, stand cars in a grid or
 * fill a road with traffic.
 */
#include "content/models/car_model.h"
#include "content/models/garage_room.h"
#include "content/models/helicopter_model.h"
#include "content/models/liveries.h"
#include "content/models/traffic_model.h"
#include "content/models/world.h"
#include "gallery.h"
#include "garage/car_table.h"
#include "garage/saved_looks.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "world/traffic_table.h"

namespace cc {
namespace {

using gallery::Picture;
using gallery::Studio;

constexpr int kShowCar = 6;

CarLooks garageCar(int index, CarDetail detail = CarDetail::Garage) {
  const CarSpec& spec = carTable().cars[index];
  const CarLooks car = buildCarModel({}, spec.body, detail);
  dress(car, {carTable().paints[spec.defaultPaint], spec.defaultRims, spec.defaultDecal});
  return car;
}

// From ahead and to the left, or from the opposite corner.
void lookAtVehicle(Studio& studio, const CarLooks& car, bool front) {
  buildGarageRoom();
  // The diagonal of the bounds scales the camera's distance, so small and large vehicles fill the
  // picture alike. A diagonal of 5 puts the front view at (-4, 1.3, 4.75).
  const float size = glm::length(car.bounds.size());
  const vec3 corner = front ? vec3(-0.8f, 0.26f, 0.95f) : vec3(0.62f, 0.34f, -1.08f);
  studio.look(corner * size, car.bounds.center() * 0.85f, 28);
}

// Stands `count` cars in rows, seen from above their left front corners.
void lineUp(Studio& studio, int count, int columns, float yaw, const std::function<CarLooks(int)>& build) {
  buildGarageRoom();
  // Rounds up, so that a last row that is only partly filled still counts: 7 cars in 3 columns
  // make 3 rows.
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    const Ref<Object> car = build(i).root;
    // Centres the grid on the origin, with the first row farthest from the camera. The 2.0 keeps
    // halves, while i / columns must stay a whole row number. With 7 cars in 3 columns, car 0
    // stands at (-4.3, 0, 4.8) and car 4 at the origin.
    car->setPosition(vec3(i % columns - (columns - 1) / 2.0, 0, (rows - 1) / 2.0 - i / columns) * vec3(4.3f, 0, 4.8f));
    car->setEulerAngles({0, yaw, 0});
  }
  // The last value widens the view with the grid: 3 columns and 2 rows give 21 + 18 = 39.
  studio.look({0, 7.5f, -10}, {0, 0, -0.5f * float(rows)}, 7.f * float(columns) + 9 * float(rows));
}

void showTraffic(Studio& studio, int entry, bool front) {
  const TrafficSpec& spec = trafficTable()[entry];
  const TrafficModel model = buildTrafficModel({}, spec.body, spec.paints[0]);
  // Odd entries have one brake light and one signal lit, so the series shows lamps both on and
  // off.
  if (entry % 2) model.brakeLights[1]->intensity = model.signalLights[3]->intensity = 1;
  lookAtVehicle(studio, model.looks, front);
}

// The value is of no interest; initialising it runs the loops once at start-up. The pictures'
// functions capture by value, because they run after the loop variables are gone. Names come out
// like "car_3_front".
const bool kEveryVehicle = [] {
  for (const bool front : {true, false}) {
    const auto name = [&](const char* kind, int index) {
      return fmt::format("{}_{}_{}", kind, index, front ? "front" : "rear");
    };
    for (int i = 0; i < kGarageCars; ++i) {
      Picture(name("car", i), [=](Studio& studio) { lookAtVehicle(studio, garageCar(i), front); });
    }
    for (int i = 0; i < kTrafficEntries; ++i) {
      Picture(name("traffic", i), [=](Studio& studio) { showTraffic(studio, i, front); });
    }
  }
  return true;
}();

const Picture kRimRange("looks_rims", [](Studio& studio) {
  buildGarageRoom();
  const CarLooks car = garageCar(kShowCar);
  // The car only lends its rim meshes, material and wheel radius, so it is hidden.
  car.root->setActive(false);
  for (int i = 0; i < kRims; ++i) {
    const Ref<Object> wheel = addMesh({}, "Wheel", car.rimMeshes[i], car.wheels[0].rim->material)->object();
    // Six wheels to a row, with rows going down from 1.9. Wheel 7 is second in the second row, at
    // x = -1.125 and y = 1.15.
    wheel->setPosition({0.75 * (i % 6 - 2.5), 1.9 - 0.75 * (i / 6), 0});
    wheel->setEulerAngles({0, 105, 0});
    wheel->setLocalScale(vec3(car.wheelRadius));
  }
  studio.look({0, 1.5f, -8}, {0, 1.15f, 0}, 19);
});

const Picture kDecalRange("looks_decals", [](Studio& studio) {
  lineUp(studio, kDecalSlots - 1, 3, 232, [](int i) {
    // Decal i + 1 goes on car i + 3, which leaves out decal 0 and shows each on a different body.
    // The garage therefore needs at least kDecalSlots + 2 cars.
    const CarLooks car = garageCar(i + 3);
    setDecal(car, i + 1);
    return car;
  });
});

const Picture kNeonAndTints("looks_neon_and_tints", [](Studio& studio) {
  lineUp(studio, kWindowTints, 3, 220, [](int i) {
    const CarLooks car = garageCar(kShowCar);
    // Neon starts at 1 and tint at 0, both rising with the car. The paint table must reach index 5
    // + kWindowTints; rims and decal keep the style's defaults.
    dress(car, {.paint = carTable().paints[6 + i], .neon = i + 1, .tint = i});
    return car;
  });
});

const Picture kGhostAndShield("looks_ghost_and_shield", [](Studio& studio) {
  lineUp(studio, 2, 2, 35, [](int i) {
    const CarLooks car = garageCar(kShowCar, CarDetail::Race);
    // Both effects are set on both cars, so each car shows exactly one of them.
    setGhost(car, i == 0);
    setShield(car, i == 1);
    return car;
  });
});

// Head lamps and the left indicator from ahead; brake, reverse and right indicator from behind.
const Picture kLamps("looks_lamps", [](Studio& studio) {
  buildGarageRoom();
  for (const bool front : {true, false}) {
    const CarLooks car = garageCar(kShowCar, CarDetail::Race);
    car.root->setPosition({front ? -1.5f : 1.5f, 0, 0});
    // The two headings are 180 degrees apart, so one camera sees the front of one car and the rear
    // of the other.
    car.root->setEulerAngles({0, front ? 205.f : 25.f, 0});
    const auto lit = front ? std::vector{car.lamps.head, car.lamps.leftSignal}
                           : std::vector{car.lamps.brake, car.lamps.reverse, car.lamps.rightSignal};
    for (const auto& lamp : lit) lamp->set("_EmissionColor", Color(1));
  }
  studio.look({0, 1.5f, -8.5f}, {0, 0.55f, 0}, 36);
});

// Low with the wheels leaning in, as it comes, and raised at the front, seen from ahead and low down.
const Picture kStance("looks_stance", [](Studio& studio) {
  constexpr float kMost = Stance::kMostSuspension;
  // Suspension comes first, front then rear, followed by the two cambers. The last stance leaves
  // out its cambers, which keep their defaults.
  const std::array stances{Stance{-kMost, -kMost, Stance::kMostCamber, Stance::kMostCamber}, Stance{},
                           Stance{kMost, -kMost / 2}};
  buildGarageRoom();
  for (int i = 0; i < std::ssize(stances); ++i) {
    const CarLooks car = garageCar(kShowCar, CarDetail::Race);
    car.root->setPosition({3.4f * float(i - 1), 0, 0});
    car.root->setEulerAngles({0, 198, 0});
    setStance(car, stances[i]);
  }
  studio.look({0, 0.7f, -9.5f}, {0, 0.5f, 0}, 40);
});

void showLiveries(Studio& studio, const std::vector<Livery>& liveries) {
  // The grid calls the builder before it returns, so capturing the list by reference is enough.
  lineUp(studio, int(liveries.size()), 4, 200, [&](int i) {
    const CarLooks car = buildCarModel({}, liveries[i].body, CarDetail::Race);
    dress(car, liveries[i].style);
    return car;
  });
}

const Picture kRacers("looks_racers", [](Studio& studio) { showLiveries(studio, racerLiveries()); });
const Picture kDragOpponents("looks_drag_opponents", [](Studio& studio) { showLiveries(studio, dragLiveries()); });

// From the chase camera, with traffic at every distance at which its detail changes.
void showOnTheRoad(Studio& studio, WorldKind world) {
  buildWorld(world, Markings::TwoWay);
  const bool dark = world == WorldKind::NightCity;
  const CarLooks player = garageCar(kShowCar, CarDetail::Race);
  player.root->setPosition({1.9f, 0, 0});
  // The flag turns into 0 or 1, so the brake lamps glow only in the dark world; the traffic's
  // lamps below are switched the same way.
  player.lamps.brake->set("_EmissionColor", Color(dark));
  setNeon(player, dark ? 3 : 0);
  for (int i = 0; i < kTrafficEntries; ++i) {
    const TrafficModel model = buildTrafficModel({}, trafficTable()[i].body, trafficTable()[i].paints[0]);
    const float lane = std::array{5.f, -5.f, -1.9f, 1.9f}[i % 4];
    // The gaps grow with the index: cars stand at 4, 8, 14, 22, 32 and so on, so a few of them
    // cover both near and far distances.
    model.looks.root->setPosition({lane, 0, 4 + 3 * i + i * i});
    // Cars on the left half are turned round to face the camera, as oncoming traffic.
    model.looks.root->setEulerAngles({0, lane < 0 ? 180 : 0, 0});
    for (const int side : {0, 1}) {
      model.headLights[side]->intensity = dark;
      model.flares[side]->brightness = dark ? 0.5f : 0;
      model.brakeLights[side]->intensity = dark ? 0.3f : 0;
    }
  }
  studio.look({1.6f, 2.2f, -6.9f}, {1.6f, 1.5f, 6});
}

const Picture kByDay("traffic_by_day", [](Studio& studio) { showOnTheRoad(studio, WorldKind::Coast); });
const Picture kByNight("traffic_by_night", [](Studio& studio) { showOnTheRoad(studio, WorldKind::NightCity); });

const Picture kWreck("traffic_wreck", [](Studio& studio) {
  buildGarageRoom();
  for (const WreckPiece& piece : buildWreckPieces(newObject("Wreck"), "taxi", rgb(0xFFBC0C))) {
    // Pushes the pieces apart from the wreck's centre, so that they can be told from one another.
    piece.object->setLocalPosition(piece.object->localPosition() * 1.6f);
    // The spread position doubles as a tilt in degrees, giving each piece its own angle. A piece
    // moved to (1, 0, -0.5) is turned by (9, 0, -4.5).
    piece.object->setLocalEulerAngles(piece.object->localPosition() * 9.f);
  }
  studio.look({6, 3.5f, -6}, {0, 0.8f, 0}, 35);
});

const Picture kPolice("police", [](Studio& studio) {
  buildGarageRoom();
  // The halo is switched on explicitly; the helicopter and the jammer are then hung in the air
  // around the police car at the origin.
  buildPoliceModel({}).redHalo->setActive(true);
  buildHelicopterModel({}).root->setPosition({2.5f, 3, 0.5f});
  buildJammerModel({})->setPosition({-0.5f, 2, 4});
  studio.look({-10, 2, 6}, {0, 2.1f, -0.5f}, 34);
});

}  // namespace
}  // namespace cc
