#include "content/scenes/run_traffic.h"

#include "content/models/liveries.h"
#include "content/prefabs/racer_car.h"
#include "content/prefabs/traffic_vehicle.h"
#include "core/saved_keys.h"
#include "platform/scene/random.h"
#include "world/traffic_pooling.h"

namespace cc {
namespace {

constexpr int kFireWheelDistance = 70;

// The pool fills up after a few entries, so an ordinary entry stands for all the ordinary vehicles: each copy is the
// next of a shuffled deck, and every run meets different ones.
Prefab dealOrdinaryVehicles() {
  const auto deck = std::make_shared<std::vector<const TrafficSpec*>>();
  for (const TrafficSpec& vehicle : trafficTable()) {
    if (vehicle.kind != TrafficSpec::Kind::Ordinary) continue;
    deck->insert(deck->begin() + Random::range(0, int(deck->size()) + 1), &vehicle);
  }
  return [deck] {
    std::ranges::rotate(*deck, deck->begin() + 1);
    return buildTrafficVehicle(*deck->front());
  };
}

}  // namespace

void addTraffic(RunScene& scene) {
  if (scene.mode == GameMode::Track) return;
  const auto pool = newObject("Traffic")->add<QJ_TrafficPooling>();
  pool->FireWheelDistance = kFireWheelDistance;
  const Prefab ordinary = dealOrdinaryVehicles();
  // A crash level must leave room in the smallest pool for all three of its targets.
  const int mostCopies = saved::crashScene.get() == 1 ? 1 : INT_MAX;
  for (const TrafficSpec& vehicle : trafficTable()) {
    const Prefab own = [&vehicle] { return buildTrafficVehicle(vehicle); };
    pool->trafficCars.push_back({.trafficCar = vehicle.kind == TrafficSpec::Kind::Ordinary ? ordinary : own,
                                 .frequenceEasy = std::min(vehicle.frequenceEasy, mostCopies),
                                 .frequenceMedium = std::min(vehicle.frequenceMedium, mostCopies),
                                 .frequenceHard = std::min(vehicle.frequenceHard, mostCopies)});
  }
  // The racers follow the traffic, at the entries where the traffic race looks for them.
  for (int racer = 0; racer < std::ssize(racerLiveries()); ++racer) {
    pool->trafficCars.push_back({.trafficCar = [racer] { return buildRacer(racer); }, .isAI = true});
  }
}

}  // namespace cc
