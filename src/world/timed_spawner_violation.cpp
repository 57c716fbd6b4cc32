/*
 * Closes a lane ahead of the player while the helicopter's turn lasts, and stages a cut scene the
 * first time. runViolationLane, called from Update, hides a lane left behind and then either leads
 * up to the scene or closes another lane. The scene sets heliOnce1, on which LateUpdate slows time
 * towards a stop until HeliBack or a crash clears the flag.
 */
#include "core/game_over_panel.h"
#include "core/options_handler.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "core/smooth_follow.h"
#include "garage/check_point.h"
#include "modes/helicopter.h"
#include "modes/violation_lane.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio_source.h"
#include "world/timed_spawner.h"

namespace cc {
namespace {

constexpr float kFirstLaneAhead = 1000;
constexpr float kLaneAhead = 1500;
constexpr float kIntroDistance = 200;
constexpr float kPitClearance = 200;
constexpr float kLeftBehind = 50;
constexpr float kFreezeRate = 10;
const vec3 kIntroStart{5, 5.5f, -5};

}  // namespace

void SpawnPickUps2::listenToHelicopter() {
  listen(QJ_PlayerHandler::heliViolation, &SpawnPickUps2::OnHeliViolation);
  listen(QJ_OptionsHandler::OnHeliBack, &SpawnPickUps2::HeliBack);
  listen(QJ_GameOverPanel::OnCrashed, &SpawnPickUps2::abandonIntro);
}

void SpawnPickUps2::OnHeliViolation() { audioSource->playOneShot(HeliViolationAudio); }

// The crash banner and the revive offer run on scaled time, and would never come.
void SpawnPickUps2::abandonIntro() {
  // Time is restored only if the scene was running, so a crash at another moment leaves the time
  // scale alone.
  if (std::exchange(heliOnce1, false)) Time::setTimeScale(1);
}

void SpawnPickUps2::LateUpdate() {
  if (heliOnce1) Time::setTimeScale(approach(Time::timeScale(), 0.f, kFreezeRate * Time::deltaTime()));
}

void SpawnPickUps2::runViolationLane() {
  if (!VoilationLane) return;
  const Ref<Object> lane = VoilationLane->object();
  // A lane at z 1000 is hidden once the car is beyond 1050, which lets closeAnotherLane use it
  // again.
  if (CheckPoint::pitLaneClosed || playerZ() > lane->position().z + kLeftBehind) lane->setActive(false);
  // isVoilationLane must be tested first: chkExt sets it only when Heli exists, so the next test
  // can use it.
  if (!isVoilationLane || Heli->grounded || CheckPoint::pitLaneClosed) return;
  if (saved::HeliCutScene.get() == 0) return introduceViolationLane();
  if (Heli->CanSpawnLane && !lane->activeSelf()) closeAnotherLane();
}

void SpawnPickUps2::introduceViolationLane() {
  // The lane is closed once, 1000 ahead; later frames come back here and wait until it is within
  // 200. introPlayed then keeps the scene from starting twice.
  if (!std::exchange(heliOnce, true)) {
    closeLane(kLanes.back(), playerZ() + kFirstLaneAhead);
    Heli->model->setLocalPosition(kIntroStart);
  }
  const Ref<Object> lane = VoilationLane->object();
  if (introPlayed || !lane->activeSelf() || lane->position().z - playerZ() > kIntroDistance) return;
  introPlayed = heliOnce1 = true;
  Heli->MoveHeliToScene();
  SmoothFollow::HeliCutScene = true;
}

void SpawnPickUps2::closeAnotherLane() {
  const float z = playerZ() + kLaneAhead;
  const auto pit = findComponent<CheckPoint>();
  // With the car at 3000 the lane would be at 4500. A pit at 4400 is too close, so nothing happens
  // until the car reaches 3100 and the gap is 200.
  if (!pit || std::abs(pit->object()->position().z - z) >= kPitClearance) closeLane(lanes.GetLane(), z);
}

void SpawnPickUps2::closeLane(float x, float z) {
  HeliLane = int(std::ranges::find(kLanes, x) - kLanes.begin());
  VoilationLane->CarReset();
  VoilationLane->object()->setPosition({x, 0, z});
  VoilationLane->object()->setActive(true);
  analytics::send("VoilationSpawn_v1292");
}

}  // namespace cc
