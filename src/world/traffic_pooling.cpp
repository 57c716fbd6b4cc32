/*
 * Creates the traffic of a run and keeps it in front of the camera. Start() reads the saved
 * settings and launches CreateTraffic(), which adds hidden copies over time; LateUpdate() then
 * places each car again when it is too far behind or ahead. Crash, revive and checkpoint events
 * steer this through two flags, Reviving and CheckPointEntr, which the placing code reads as well.
 * chooseFrequencies() has to run before CreateTraffic(), since it sets how many copies each entry
 * gets.
 */
#include "world/traffic_pooling.h"

#include "core/game_mode.h"
#include "core/game_over_panel.h"
#include "core/game_play_handler.h"
#include "core/options_handler.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "garage/check_point.h"
#include "modes/ai_handler.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/scene/random.h"
#include "world/traffic_car.h"

namespace cc {
namespace {

constexpr int kCrashLevelEntries[] = {0, 1, 3};  // the taxi, the ambulance and the fire engine
constexpr int kTrafficRaceCars = 5;
constexpr float kCreationInterval = 9;
constexpr float kTrafficRaceCreationInterval = 3;
constexpr float kSlowRecyclingSeconds = 10;
constexpr float kSlowRecyclingInterval = 1;
constexpr float kRebuildSeconds = 1.5f;

constexpr float kPassed = 0.5f;
constexpr float kLongPassed = 35;
constexpr float kTooFarAhead = 325;
constexpr float kTooFarAheadOfPit = 110;

}  // namespace

void QJ_TrafficPooling::Awake() {
  instance = this;
  if (isGameMode(GameMode::TrafficRace)) placeStartingRacer();
}

void QJ_TrafficPooling::OnEnable() {
  listen(QJ_OptionsHandler::OnRaceStart, &QJ_TrafficPooling::RaceStart);
  listen(QJ_GameOverPanel::OnCrashed, &QJ_TrafficPooling::OnCrashed);
  listen(QJ_GameOverPanel::OnRevive, &QJ_TrafficPooling::OnRevive);
  listen(CheckPoint::checkpointstart, &QJ_TrafficPooling::ChekPointEntrd);
  listen(CheckPoint::checkpointend, &QJ_TrafficPooling::ChekPointExt);
  listen(QJ_PlayerHandler::OnPlayerSpawned, &QJ_TrafficPooling::playerSpawned);
  listen(QJ_PlayerHandler::OnFireBoostPicked, &QJ_TrafficPooling::OnFireBoostPicked);
  listen(QJ_PlayerHandler::OnGhostPicked, &QJ_TrafficPooling::OnFireBoostPicked);
  listen(QJ_PlayerHandler::OnFireBoostOff, &QJ_TrafficPooling::OnFireBoostOff);
  listen(QJ_PlayerHandler::OnGhostOff, &QJ_TrafficPooling::OnFireBoostOff);
}

void QJ_TrafficPooling::Start() {
  const int sessions = saved::Endless_OneWay_Session_v1292.get();
  // A saved count of 2 lowers the quantity from 5 cars to 4, a count of 3 also makes new copies
  // start 25 metres farther off, and from 5 on passed cars are recycled later.
  if (sessions > 1) endlessTrafficQuantity = 4;
  if (sessions > 2) EaseDistance = 25;
  fifthSession = sessions > 4;
  // referenceZ() reads this, so it must be set before CreateTraffic() starts making copies.
  reference = Camera::main()->object();
  chooseFrequencies();
  trafficCoroutine = startRoutine(CreateTraffic());
  after(kSlowRecyclingSeconds, [this] { isIncreaseTraffic = true; });
}

void QJ_TrafficPooling::chooseFrequencies() {
  const int difficulty = saved::Difficulty.get();
  for (TrafficCars& entry : trafficCars) {
    const int byDifficulty[] = {entry.frequenceEasy, entry.frequenceMedium, entry.frequenceHard};
    // A difficulty outside 0 to 2 leaves the entry's frequence as it was.
    if (difficulty >= 0 && difficulty < int(std::size(byDifficulty))) entry.frequence = byDifficulty[difficulty];
  }
  if (saved::crashScene.get() != 1) return;
  // These entries ask for one copy each, even where the difficulty gives them none.
  for (const int entry : kCrashLevelEntries) {
    at(trafficCars, entry).frequence = 1;
    logging::info("set");
  }
}

Routine QJ_TrafficPooling::CreateTraffic() {
  if (isGameMode(GameMode::Drag)) co_return;
  const bool trafficRace = isGameMode(GameMode::TrafficRace);
  const auto hasRoom = [=, this] {
    return std::ssize(_trafficCars) < (trafficRace ? kTrafficRaceCars : endlessTrafficQuantity);
  };
  for (const TrafficCars& entry : trafficCars) {
    for (int copy = 0; copy < entry.frequence; ++copy) {
      if (entry.isAI && trafficRace) _aiCars.push_back(makeHiddenCopy(entry)->get<QJ_AIHandler>());
      if (!entry.isAI && hasRoom()) _trafficCars.push_back(makeHiddenCopy(entry)->get<QJ_TrafficCar>());
    }
    // Outside the traffic race an entry costs nine seconds even if it added no car, so the fourth
    // one comes up after 27. In the race, ordinary entries are passed over without a wait once the
    // road is full, so they don't hold up the racers.
    if (!trafficRace) {
      co_await Seconds(kCreationInterval);
    } else if (entry.isAI || hasRoom()) {
      co_await Seconds(kTrafficRaceCreationInterval);
    }
  }
}

Ref<Object> QJ_TrafficPooling::makeHiddenCopy(const TrafficCars& entry) {
  const Ref<Object> copy = instantiate(entry.trafficCar);
  const vec3 position = copy->position();
  // The copy waits out of sight at this z. Only when the camera has passed the spot does recycle()
  // put it on the road, so EaseDistance delays a car's first appearance.
  copy->setPosition({position.x, position.y, referenceZ() + float(Random::range(200, 250) + EaseDistance)});
  copy->setActive(false);
  return copy;
}

void QJ_TrafficPooling::LateUpdate() {
  if (!CheckPointEntr) timer += Time::deltaTime();
  // For the first ten seconds after Start() the pool is looked through about once a second, and
  // after that in every frame.
  if (!isIncreaseTraffic) {
    if (timer <= kSlowRecyclingInterval) return;
    timer = 0;
  }
  const auto run = QJ_GamePlayHandler::Instance();
  if (!run->gameStarted || run->tutorialGameStart || Reviving) return;
  for (const Car& car : _trafficCars) recycle(car);
  recycleRacers();
}

void QJ_TrafficPooling::recycle(Car car) {
  const float ahead = car->object()->position().z - referenceZ();
  if (CheckPointEntr) {
    // While CheckPointEntr is set, ReAlignTraffic() parks the car 50 metres behind the camera
    // instead of ahead.
    if (ahead > kTooFarAheadOfPit) ReAlignTraffic(car);
    return;
  }
  // With fifthSession a car vanishes half a metre behind the camera but is placed again only
  // beyond 35: at 10 metres behind it is hidden and waiting, at 36 it goes ahead again.
  if (fifthSession && ahead < -kPassed) car->object()->setActive(false);
  if (ahead < -(fifthSession ? kLongPassed : kPassed) || ahead > kTooFarAhead) ReAlignTraffic(car);
}

void QJ_TrafficPooling::OnCrashed() {
  // Without this flag LateUpdate() would bring the cars hidden below straight back.
  Reviving = true;
  for (const auto& racer : _aiCars) racer->object()->setActive(false);
  for (const Car& car : _trafficCars) car->object()->setActive(false);
}

void QJ_TrafficPooling::OnRevive() {
  Reviving = true;
  // This is the start of the chain that ReAlignTraffic() extends while Reviving is set. With 60
  // drawn here and steps of 25, the cars stand 85, 110 and 135 metres ahead.
  zdis = referenceZ() + float(Random::range(50, 65));
  for (const Car& car : _trafficCars) ReAlignTraffic(car);
  // If the player is still reviving after 1.5 seconds, recycling stays off.
  after(kRebuildSeconds, [this] { Reviving = QJ_PlayerHandler::isRevive; });
  // OnCrashed() hid the racers, and recycleRacers() skips hidden ones, so none would return
  // without this call.
  startAIDelay();
}

void QJ_TrafficPooling::ChekPointExt() {
  // Cleared first, because putOnRoad() reads it below when it decides which cars face the player.
  CheckPointEntr = false;
  stopRoutine(trafficCoroutine);
  for (; std::ssize(_trafficCars) > endlessTrafficQuantity; _trafficCars.pop_back())
    destroy(_trafficCars.back()->object());
  for (int i = 0; i < std::ssize(_trafficCars); ++i) ReAlignTraffic2(_trafficCars[i], i);
}

// The daily reward's bonus lives come on top, whichever listener hears of the car first.
void QJ_TrafficPooling::playerSpawned(Ref<QJ_PlayerHandler> player) {
  constexpr int kExperiencedSessions = 4;
  if (saved::Endless_OneWay_Session_v1292.get() < kExperiencedSessions) return;
  player->livesCount = std::max(player->livesCount, QJ_PlayerHandler::kFullLives);
}

}  // namespace cc
