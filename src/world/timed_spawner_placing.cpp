/*
 * Puts the pick-ups of a run on the road ahead of the car whenever their countdowns run out.
 * Update calls these methods each frame while the player is driving; everyday kinds arm themselves
 * again or stop after a set number, while specials switch off until a pit exit or the first-run
 * lesson arms them. Placements that must wait run as routines, most of which read the car's
 * position after the wait. NOS is placed by need rather than by timer, with NOSBool guarding
 * against a second routine.
 */
#include "core/car/car_controller.h"
#include "core/game_mode.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "platform/analytics/analytics.h"
#include "platform/scene/random.h"
#include "world/timed_spawner.h"

namespace cc {
namespace {

constexpr float kNear = 100;
constexpr float kMiddle = 150;
constexpr float kFar = 200;

constexpr float kTeaserAt = 115;
constexpr float kSessionCountsAt = 120;
constexpr float kGoldInterval = 20;
constexpr float kSilverInterval = 60;
constexpr float kMagnetInterval = 60;
constexpr float kHealthInterval = 15;
constexpr float kSurpriseInterval = 45;
constexpr int kSurprisesPerRun = 2;

constexpr float kMagnetRowsDelay = 1;
constexpr int kMagnetRowCoins = 10;
constexpr float kNosDelay = 5;
constexpr float kFirstGoldenNosDelay = 3;
constexpr float kGoldenNosDelay = 10;

// Lane indexes 0, 1, 2 and 3 give neighbours 1, 0, 1 and 2, so the second row never falls off the
// road. A value that is not a lane gives 0.
float neighbourOf(float lane) {
  constexpr size_t kNeighbours[] = {1, 0, 1, 2};
  const size_t index = size_t(std::ranges::find(kLanes, lane) - kLanes.begin());
  return index < kLanes.size() ? kLanes[kNeighbours[index]] : 0;
}

bool firstRunIsEnding() {
  return saved::FirstTimrPickUp.get() == 0 && saved::FireBoost.get() == 1 && saved::GhostEffect.get() == 1 &&
         saved::ShieldEffect.get() == 1;
}

}  // namespace

void SpawnPickUps2::countRunTime() {
  timer += Time::deltaTime();
  // The time is tested before the exchange, so once1 is used up only when the run has lasted long
  // enough, and a run counts once.
  if (timer > kSessionCountsAt && std::exchange(once1, false)) saved::EndlessSession.add(1);
  // The exchange empties Teaser as it is placed, so later frames skip this line.
  if (timer > kTeaserAt && Teaser) placeAhead(std::exchange(Teaser, {}), kFar);
}

void SpawnPickUps2::placeEverydayKinds() {
  if (goldRows.isDue()) {
    placeCoinRow(at(goldCoinPair, GoldCounter), lanes.GetLane(), playerZ() + kNear);
    goldRows.arm(kGoldInterval);
  }
  if (silverCoins.isDue()) {
    placeAhead(silverCoin.prefab, kNear);
    silverCoins.arm(kSilverInterval);
  }
  if (magnets.isDue()) {
    placeAhead(magnet.prefab, kNear);
    // The position is handed over now, so the rows keep their place relative to the magnet however
    // far the car drives during the delay. With the car at z 0 the magnet is at 100 and the ten
    // coins run from 150 to 177.
    startRoutine(MagnetCoinRows(playerZ()));
    magnets.arm(kMagnetInterval);
  }
  if (healths.isDue()) {
    startRoutine(PlaceHealth());
    healths.arm(kHealthInterval);
  }
  if (cards.isDue()) {
    placeAhead(card.prefab, kNear);
    cards.on = false;
  }
  if (surprises.isDue()) {
    placeAhead(Surprise, kNear);
    // The first surprise gives 1 < 2 and starts another countdown; the second gives 2 < 2 and
    // switches the kind off.
    surprises = {++SurpriseCounter < kSurprisesPerRun, kSurpriseInterval};
  }
  if (magicBoxes.isDue()) {
    placeAhead(MagicBox.prefab, kNear);
    magicBoxes.on = false;
  }
}

// The first of each kind blocks the whole road, so that nobody misses it.
void SpawnPickUps2::placeSpecials() {
  if (fireWheels.isDue()) {
    fireWheels.on = false;
    placeSpecial(fireBoost, saved::FireBoost.get() == 0);
    analytics::send("FireWheelSpawn");
  }
  if (ghosts.isDue()) {
    ghosts.on = false;
    // The saved flag is read before it is set below; the other way round, the first ghost would
    // not fill every lane.
    placeSpecial(ghost, saved::GhostEffect.get() == 0);
    saved::GhostEffect.set(1);
    analytics::send("GhostSpawn_v1292");
  }
  if (shields.isDue()) {
    shields.on = false;
    placeSpecial(Shield, saved::ShieldEffect.get() == 0);
    saved::ShieldEffect.set(1);
    analytics::send("ShieldSpawn_v1292");
  }
  // While an earlier golden NOS still stands, the request stays set and is tried again in later
  // frames.
  if (isGBooster && !GinstantiatedBooster) {
    isGBooster = false;
    startRoutine(PlaceGoldenNos());
  }
}

void SpawnPickUps2::placeSpecial(const PickUpKind& kind, bool onAllLanes) {
  const std::vector<float> chosen = onAllLanes ? kLanes : std::vector{lanes.GetLane(), lanes.GetLane()};
  for (const float x : chosen) place(kind.prefab, x, playerZ() + kFar);
}

// A booster that still stands ahead blocks a new one. Once passed it is removed and NOSBool is
// freed, so a later frame can start the next wait if the tank is low.
void SpawnPickUps2::placeNos(const QJ_PlayerHandler& player) {
  if (instantiatedBooster) {
    if (instantiatedBooster->position().z >= playerZ()) return;
    destroy(instantiatedBooster);
    NOSBool = true;
  } else if (NOSBool && player.carController->NoS < WVB_CarControllerV3::kEmptyNos) {
    NOSBool = false;
    startRoutine(PlaceNos());
  }
}

Routine SpawnPickUps2::MagnetCoinRows(float fromZ) {
  co_await Seconds(kMagnetRowsDelay);
  const float lane = lanes.GetLane();
  placeCoinRow(kMagnetRowCoins, lane, fromZ + kMiddle);
  placeCoinRow(kMagnetRowCoins, neighbourOf(lane), fromZ + kMiddle);
}

Routine SpawnPickUps2::PlaceHealth() {
  co_await NextFrame();
  placeAhead(health.prefab, kMiddle);
}

Routine SpawnPickUps2::PlaceNos() {
  co_await Seconds(kNosDelay);
  lanes.GetLane();
  const float z = playerZ() + kFar;
  if (isGameMode(GameMode::TrafficRace)) {
    // Each pass overwrites the reference, so the last booster placed stands for the whole row when
    // placeNos checks whether it was passed.
    for (const float x : lanes.remaining()) instantiatedBooster = place(booster.prefab, x, z);
  } else if (heliOnce1) {
    // Nothing placed means nothing to pass or take, which would leave the run without NOS for good.
    NOSBool = true;
  } else {
    place(booster.prefab, kLanes.front(), z);
    instantiatedBooster = place(booster.prefab, kLanes.back(), z);
    GinstantiatedBooster = place(Gbooster.prefab, 0, z);
  }
}

Routine SpawnPickUps2::PlaceGoldenNos() {
  const float lane = lanes.GetLane();
  // All three lesson kinds must have been marked as shown. The golden NOS then fills every lane,
  // and setting FirstTimrPickUp ends the lesson for good.
  if (firstRunIsEnding()) {
    co_await Seconds(kFirstGoldenNosDelay);
    for (const float x : kLanes) GinstantiatedBooster = place(Gbooster.prefab, x, playerZ() + kFar);
    saved::FirstTimrPickUp.set(1);
    co_return;
  }
  co_await Seconds(kGoldenNosDelay);
  const bool pair = Random::range(1, 10) % 2 == 1;
  // The lane was drawn before the wait, but the distance is measured from where the car is now. An
  // odd draw adds a second one at the same distance in a newly drawn lane.
  GinstantiatedBooster = place(Gbooster.prefab, lane, playerZ() + kFar);
  if (pair) GinstantiatedBooster = placeAhead(Gbooster.prefab, kFar);
}

}  // namespace cc
