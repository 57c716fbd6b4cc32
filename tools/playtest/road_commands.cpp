/*
 * Carries out the commands that put a thing on the road or steer by autopilot, and adds the road's
 * contents to a JSON answer. Positions are given relative to the player's car, so placing needs a
 * car on the road. Traffic takes its own path because it must also be told its lane and direction.
 */
#include "content/prefabs/pick_ups.h"
#include "content/prefabs/traffic_vehicle.h"
#include "core/game_play_handler.h"
#include "core/player_handler.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/commands.h"
#include "playtest/road.h"
#include "world/traffic_car.h"

namespace cc::playtest {
namespace {

constexpr size_t kPlacedVehicle = 2;  // a saloon

Json listOf(const std::vector<road::Thing>& things) {
  Json list = Json::array();
  for (const road::Thing& thing : things) {
    const vec3 position = thing.root->position();
    list.push_back({{"name", thing.name}, {"x", decimal(position.x)}, {"z", decimal(position.z)}});
  }
  return list;
}

// As the pool would place it: on a two-way road, a car left of the middle comes the other way.
void placeTraffic(vec3 position) {
  const auto car = instantiate([] { return buildTrafficVehicle(trafficTable()[kPlacedVehicle]); }, position);
  const auto traffic = car->get<QJ_TrafficCar>();
  // The nearest lane wins, and of two equally near the earlier in kLanes.
  const auto lane = std::ranges::min_element(kLanes, {}, [&](float x) { return std::abs(x - position.x); });
  traffic->currentLine = int(lane - kLanes.begin());
  traffic->wrongTrafficVechicle =
      QJ_GamePlayHandler::Instance()->mode == QJ_GamePlayHandler::Mode::TwoWay && position.x <= 0;
  if (traffic->wrongTrafficVechicle) car->setRotation(angleAxis(180, kUp));
}

void place(Call call) {
  const std::string name = call.arguments.word();
  // Braces evaluate from left to right, so DX is read before DZ; parentheses would not promise
  // that order.
  const vec3 offset{call.arguments.number(), 0, call.arguments.number()};
  if (!QJ_PlayerHandler::instance) throw Failure("there is no car on the road");
  // The mask drops the car's height: from (3, 0.5, 100), an offset of -2 and 40 gives (1, 0, 140).
  const vec3 position = QJ_PlayerHandler::instance->object()->position() * vec3(1, 0, 1) + offset;
  if (name == "Traffic") return placeTraffic(position);
  try {
    instantiate(pickUpKind(name).prefab, position);
  } catch (const GameError& unknown) {
    throw Failure(unknown.what());
  }
}

// The chosen word's index is cast straight to Manner, so the words must stand in the order of its
// enumerators.
void autopilot(Call call) { engage(call.driver, Manner(call.arguments.choice({"off", "avoid", "crash", "win"}))); }

}  // namespace

void addRoadState(Json& answer) {
  answer["traffic"] = listOf(road::traffic());
  answer["racers"] = listOf(road::racers());
  answer["pickups"] = listOf(road::pickUps());
}

Commands roadCommands() { return {{"place NAME DX DZ", place}, {"autopilot off|avoid|crash|win", autopilot}}; }

}  // namespace cc::playtest
