#include "core/car/car_controller.h"
#include "core/game_mode.h"
#include "core/game_play_handler.h"
#include "modes/ai_car_controller.h"
#include "modes/ai_handler.h"
#include "platform/physics/physics.h"
#include "platform/scene/random.h"
#include "world/traffic_pooling.h"

namespace cc {
namespace {

constexpr int kFirstRacerEntry = 10;
constexpr int kRacerEntries = 10;
constexpr float kRollingStartSpeed = 80.f / 7;
constexpr float kLostBehind = 10;
constexpr float kLostBehindInRace = 100;
constexpr float kLostAhead = 325;
constexpr float kNextRacerDelay = 20;

}  // namespace

void QJ_TrafficPooling::placeStartingRacer() {
  const TrafficCars& entry = at(trafficCars, kFirstRacerEntry + Random::range(0, kRacerEntries));
  const vec3 spawn = QJ_GamePlayHandler::Instance()->spawnLocation->position();
  const auto racer = instantiate(entry.trafficCar, spawn - kRight * QJ_GamePlayHandler::kTrafficRaceStartX);
  _aiCars.push_back(racer->get<QJ_AIHandler>());
  racer->get<Rigidbody>()->velocity = kForward * kRollingStartSpeed;
  // It rolls off beside the player at once, rather than settling first as the racers on the grid and in the pool do.
  racer->get<WVB_AICarController>()->call("delayRig");
}

void QJ_TrafficPooling::recycleRacers() {
  for (const auto& racer : _aiCars) {
    const float ahead = racer->object()->position().z - referenceZ();
    const bool lost = ahead < -(isRacing ? kLostBehindInRace : kLostBehind) || ahead > kLostAhead;
    if (!racer->object()->activeSelf() || !lost) continue;
    racer->object()->setActive(false);
    return startAIDelay();
  }
}

void QJ_TrafficPooling::startAIDelay() {
  if (!IsAiCoroutineRuning) startRoutine(AIDelay());
}

Routine QJ_TrafficPooling::AIDelay() {
  IsAiCoroutineRuning = true;
  co_await Seconds(kNextRacerDelay);
  IsAiCoroutineRuning = false;
  AlignAITraffic();
}

// The better the player's car, the more of the racers may turn up.
void QJ_TrafficPooling::AlignAITraffic() {
  if (_aiCars.empty()) return;
  ReAlignAiTraffic(_aiCars[Random::range(0, std::min(int(_aiCars.size()), selectedCarIndex() + 1))]);
}

void QJ_TrafficPooling::ReAlignAiTraffic(Ref<QJ_AIHandler> racer) {
  const Ref<Object> root = racer->object();
  const float x = Random::pick(lines);
  const float y = QJ_GamePlayHandler::Instance()->player->position().y;
  root->setPosition({x, y, referenceZ() + float(Random::range(200, 250))});
  root->setRotation(kNoRotation);
  root->get<WVB_CarControllerV3>()->speed = 0;
  root->setActive(!isOncoming(x));
  // Only a racer that is lost asks for the next one, so one that never appeared would be the last.
  if (!root->activeSelf()) return startAIDelay();
  if (const Ref<Object> inTheWay = CheckIfAIClipping(*racer->bodyCollider)) inTheWay->setActive(false);
}

}  // namespace cc
