/*
 * Builds the garage cars, traffic cars and wrecks and checks them together with the tables that
 * name them. expectSoundModel() holds the rules of shape that garage and traffic cars share. The
 * tests add what is special to each: rising speeds and prices, liveries that fit existing bodies,
 * signals on the correct side, wrecks that lose no part of the body, and dressing that stays on
 * one car.
 */
#include <set>

#include "content/models/car_model.h"
#include "content/models/liveries.h"
#include "content/models/traffic_model.h"
#include "garage/car_table.h"
#include "garage/price_table.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_test.h"
#include "world/traffic_table.h"

namespace cc {
namespace {

using Vehicles = EngineTest;

void expectSoundModel(const CarLooks& car, size_t triangleBudget) {
  const Mesh& mesh = *car.body->mesh;
  // Three indices make a triangle, and the first wheel's rim stands for all four. A body of 30000
  // indices with a rim of 3000 comes to 14000 triangles.
  EXPECT_LT((mesh.indices.size() + 4 * car.wheels[0].rim->mesh->indices.size()) / 3, triangleBudget);
  EXPECT_TRUE(std::ranges::all_of(mesh.vertices, [](const Vertex& vertex) {
    // A length is finite only if all three coordinates are, so one NaN or infinite coordinate
    // fails the model.
    return std::isfinite(glm::length(vertex.position)) && std::abs(glm::length(vertex.normal) - 1) < 0.01f;
  }));
  EXPECT_LT(car.bounds.size().x, 2.4f) << "too wide for a lane";
  // Lamps have to lie beyond the wheels at their own end, which also catches a body built back to
  // front.
  EXPECT_GT(car.headLamps[1].z, car.wheelCenters[CarLooks::kFrontRight].z);
  EXPECT_LT(car.tailLamps[1].z, car.wheelCenters[CarLooks::kRearRight].z);
}

TEST_F(Vehicles, GarageCarsGetFasterAndEachHasItsOwnBodyWithEveryLook) {
  std::set<std::string> bodies;
  float slower = 0;
  for (const CarSpec& spec : carTable().cars) {
    SCOPED_TRACE(spec.name);
    // std::exchange hands back the previous car's speed and stores this one, so the table must be
    // in strictly rising order. The first car is compared with 0.
    EXPECT_GT(spec.topSpeed[0], std::exchange(slower, spec.topSpeed[0]));
    // insert() reports false for a body that an earlier car already uses.
    EXPECT_TRUE(bodies.insert(spec.body).second);
    const CarLooks car = buildCarModel({}, spec.body, CarDetail::Race);
    expectSoundModel(car, 15000);
    EXPECT_EQ(car.rimMeshes.size(), kRims);
    EXPECT_EQ(car.decals.size(), kDecalSlots);
    EXPECT_FALSE(car.exhausts.empty());
  }
  for (const auto& liveries : {racerLiveries(), dragLiveries()}) {
    for (const auto& [driver, body, style] : liveries) {
      // This relies on the loop above having filled bodies.
      EXPECT_TRUE(bodies.contains(body)) << driver;
      // Rims may equal kRims, which picks the last mesh, as the dressing test below shows; decals
      // and neon colours have to stay below their counts.
      EXPECT_TRUE(style.rims <= kRims && style.decal < kDecalSlots && style.neon < kNeonColors) << driver;
    }
  }
}

// Every car's rims and decals are counted in the test above; the garage's windows take the counts from the first car.
TEST_F(Vehicles, TablesAreCompleteAndEveryUpgradeRisesWithItsPrice) {
  const CarTable& table = carTable();
  EXPECT_EQ(table.paints.size(), kPaints);
  EXPECT_EQ(table.neonColors.size(), kNeonColors);
  EXPECT_EQ(table.windowTints.size(), kWindowTints);
  EXPECT_NEAR(table.cars.front().topSpeed[0], 160, 10);
  EXPECT_NEAR(table.cars.back().topSpeed[0], 280, 10);
  for (const CarSpec& spec : table.cars) {
    SCOPED_TRACE(spec.name);
    for (const CarSpec::Levels& track : {spec.topSpeed, spec.engineTorque, spec.steerAngle, spec.brakeTorque}) {
      EXPECT_LT(track[0], track[1]);
      EXPECT_LT(track[1], track[2]);
    }
  }
  // at() throws on a list that is too short, so a missing price fails the test instead of being
  // read past the end.
  for (const std::vector<int>& prices : priceTable().upgrades) EXPECT_LT(prices.at(0), prices.at(1));
  EXPECT_EQ(racerLiveries().size(), size_t(kGarageCars));
  EXPECT_GE(dragLiveries().size(), 11u);

  std::set<std::string> trafficBodies;
  std::set<TrafficSpec::Kind> kinds;
  for (const TrafficSpec& spec : trafficTable()) {
    trafficBodies.insert(spec.body);
    kinds.insert(spec.kind);
  }
  // Sets drop duplicates, so a few of the ten entries may share a body, but eight must differ.
  EXPECT_GE(trafficBodies.size(), 8u);
  EXPECT_EQ(kinds.size(), 4u) << "a taxi, an ambulance, a fire engine and ordinary cars";
}

TEST_F(Vehicles, TrafficSignalsShowOnTheirOwnSideAndWrecksKeepTheWholeBody) {
  for (const TrafficSpec& spec : trafficTable()) {
    SCOPED_TRACE(spec.name);
    const TrafficModel model = buildTrafficModel({}, spec.body, spec.paints[0]);
    expectSoundModel(model.looks, 5000);
    // The comparison gives 1 for lamps left of the middle and 0 for the rest, so only the left
    // side is lit.
    for (const Ref<Light>& signal : model.signalLights) signal->intensity = signal->object()->localPosition().x < 0;
    // The glow follows the lamps as frames run, so it can be read only afterwards.
    runFrames();
    EXPECT_EQ(model.looks.paintwork->number("_LeftGlow"), 1);
    EXPECT_EQ(model.looks.paintwork->number("_RightGlow"), 0);

    size_t indices = 0;
    for (const WreckPiece& piece : buildWreckPieces(newObject("Wreck"), spec.body, spec.paints[0])) {
      // A piece that is flat in any direction has a product of 0 and fails.
      EXPECT_GT(piece.size.x * piece.size.y * piece.size.z, 0);
      if (piece.object->name == "Panel") indices += piece.object->getInChildren<MeshRenderer>()->mesh->indices.size();
    }
    // Equal counts show that cutting the body into panels neither dropped nor doubled a triangle.
    // Pieces with other names are left out of the sum.
    EXPECT_EQ(indices, model.looks.body->mesh->indices.size());
  }
}

TEST_F(Vehicles, DressingLeavesOtherCarsAloneAndSurvivesGhostsAndBadNumbers) {
  const CarLooks car = buildCarModel({}, "coupe", CarDetail::Race), twin = buildCarModel({}, "coupe", CarDetail::Race);
  dress(car, {.paint = rgb(0xE0140F), .rims = kRims, .neon = 2});
  // Cars of one body share its mesh, but paint and neon must belong to each car, or dressing one
  // would recolour its twin.
  EXPECT_EQ(car.body->mesh, twin.body->mesh);
  EXPECT_NE(paintOf(car), paintOf(twin));
  EXPECT_NE(neonColorOf(car), neonColorOf(twin));

  setGhost(car, true);
  EXPECT_FALSE(car.neon->isActiveAndEnabled());
  setGhost(car, false);
  EXPECT_TRUE(car.neon->isActiveAndEnabled());
  // A car with neon shows no shadow, and the end of the ghost must not bring the shadow back.
  EXPECT_FALSE(car.shadow->activeInHierarchy());
  EXPECT_EQ(car.wheels[3].rim->mesh, car.rimMeshes.back());

  // Numbers out of range must not crash or pick a wrong part: the neon one past the end counts as
  // none, so the shadow returns, and rims of 0 give the first mesh.
  dress(car, {.rims = 0, .decal = 99, .neon = kNeonColors, .tint = -1});
  EXPECT_EQ(car.wheels[3].rim->mesh, car.rimMeshes.front());
  EXPECT_TRUE(car.shadow->activeInHierarchy());
}

}  // namespace
}  // namespace cc
