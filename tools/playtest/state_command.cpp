/*
 * Answers one command with a snapshot of the running game: the clock and engine first, then the
 * player's car and what is on the road around it. The car's own figures come from its controller
 * and the run's tally from the player handler.
 */
#include "core/car/car_controller.h"
#include "core/player_handler.h"
#include "platform/scene/scenes.h"
#include "playtest/commands.h"

namespace cc::playtest {
namespace {

Json playerState(const QJ_PlayerHandler& player) {
  // The player must already have its controller, for it is dereferenced at once.
  const WVB_CarControllerV3& car = *player.carController;
  const vec3 position = player.object()->position();
  // The gear is reported one higher than it is stored, so currentGear 0 reads as 1.
  return {{"x", decimal(position.x)},
          {"y", decimal(position.y)},
          {"z", decimal(position.z)},
          {"speed", decimal(car.speed)},
          {"maxSpeed", decimal(car.maxspeed)},
          {"gear", car.currentGear + 1},
          {"rpm", decimal(car.engineRPM)},
          {"nos", decimal(car.NoS)},
          {"lives", player.livesCount},
          {"score", decimal(player.score)},
          {"distance", decimal(player.distance)},
          {"nearMisses", player.nearMisses},
          {"canControl", car.canControl}};
}

void state(Call call) {
  Json& answer = call.answer;
  answer["scene"] = scenes::activeIndex();
  answer["time"] = decimal(float(Time::time()));
  answer["timeScale"] = decimal(Time::timeScale());
  answer["fixedStep"] = decimal(Time::fixedStep());
  answer["targetFps"] = Time::targetFrameRate();
  answer["objects"] = engine().objectCount();
  answer["clock"] = Date::toText(Date::now());
  answer["quit"] = engine().quitRequested();
  // Without a player the answer ends here, with neither "player" nor the road's lists in it.
  if (!QJ_PlayerHandler::instance) return;
  answer["player"] = playerState(*QJ_PlayerHandler::instance);
  addRoadState(answer);
}

}  // namespace

Commands stateCommands() { return {{"state", state}}; }

}  // namespace cc::playtest
