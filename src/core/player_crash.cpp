// How the player's run is interrupted, taken up again and ended.

#include "core/car/car_controller.h"
#include "core/game_mode.h"
#include "core/game_play_handler.h"
#include "core/options_handler.h"
#include "core/player_handler.h"
#include "core/smooth_follow.h"
#include "garage/check_point.h"
#include "modes/challenges.h"
#include "platform/analytics/analytics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "world/car_modifier.h"

namespace cc {
namespace {

constexpr float kReviveHeight = 0.62f;
constexpr float kBlindFarClip = 0.1f;  // while the cut scene's own camera shows
constexpr float kEndingSeconds = 2;

}  // namespace

void QJ_PlayerHandler::crash() {
  // Inside a checkpoint, or with a kinematic body, the crash is dropped and nothing is frozen.
  if (CheckPoint::insideCheckPoint || rigid->isKinematic) return;
  if (isGameMode(GameMode::Challenge)) Mode_Challenges::Reason = Mode_Challenges::kCrashedReason;
  freezeCrashed();
}

void QJ_PlayerHandler::freezeCrashed() {
  collisionOccured = true;
  // While this is set, Update and LateUpdate leave the run alone and new collisions cost nothing.
  // endCutScene lowers it, whichever way the crash is resolved.
  isRevive = true;
  rigid->constraints = freeze::kAll;
  SmoothFollow::gameOver = true;
  setDriving(false);
  if (isGameMode(GameMode::Endless)) analytics::send("Endless_Complete_hit_v1292");
  after(1, [] { Time::setTimeScale(1); });
}

void QJ_PlayerHandler::OnCrashed() {
  QJ_OptionsHandler::instance->leaveHoodView();
  Camera::main()->farClipPlane = kBlindFarClip;
  // ChildCar has to exist before the two calls below, which adjust its height and its first child.
  ChildCar = instantiate(CutSceneCar, object()->position());
  setTryCarHeight();
  CheckPoliceChild();
  carController->highBeamHeadLightsOn = false;
}

// A car borrowed in the pit lane stands its cut scene at that car's own height.
void QJ_PlayerHandler::setTryCarHeight() {
  const bool tryCar = CheckPoint::tryCurrentCar != selectedCarIndex();
  if (!tryCar || isGameMode(GameMode::TrafficRace) || isGameMode(GameMode::Challenge)) return;
  const Ref<CarModifier> looks = get<CarModifier>();
  if (!looks || looks->playerCarsTemp.empty()) return;
  vec3 position = ChildCar->position();
  // Only the height changes; the cut scene stays where the player crashed.
  position.y = at(looks->playerCarsTemp, CheckPoint::tryCurrentCar)->cutSceneCarY;
  ChildCar->setPosition(position);
}

void QJ_PlayerHandler::CheckPoliceChild() { ChildCar->child(0)->setActive(HeliJammerCrash); }

void QJ_PlayerHandler::endCutScene() {
  Camera::main()->farClipPlane = QJ_GamePlayHandler::kFarClipPlane;
  destroy(ChildCar);
  isRevive = false;
}

void QJ_PlayerHandler::OnRevive() {
  // Back to the middle of the road at the camera's z. previousPosition takes the same value, or
  // countTravel would add the jump to the distance driven.
  previousPosition = {0, kReviveHeight, Camera::main()->object()->position().z};
  object()->setPrecisePosition(previousPosition);
  // With its yaw frozen from here on, a car that the crash left askew could never straighten.
  object()->setRotation(kNoRotation);
  collisionOccured = false;
  rigid->constraints = freeze::kRotationY;
  SmoothFollow::gameOver = false;
  setDriving(true);
  // Needs the constraints loosened above, since a fully frozen body would not move off.
  pushOff();
  startBlink();
  // A car remembered from before the crash would otherwise count as a near miss as soon as the
  // flanks are watched again.
  leftFlank.beside = rightFlank.beside = {};
  HeliJammerCrash = HeliStayBool = HeliAttackBool = false;
  endCutScene();
}

void QJ_PlayerHandler::OnCancelRevive() {
  showMeshes(true);
  // Sets gameOver before endCutScene lowers isRevive, so no frame takes the run for one still
  // being driven.
  delayfail();
  endCutScene();
}

void QJ_PlayerHandler::OnGameOver(float /*delayTime*/) {
  if (runEnded()) return;
  SmoothFollow::gameOver = true;
  setDriving(false);
  QJ_OptionsHandler& options = *QJ_OptionsHandler::instance;
  options.leaveHoodView();
  options.Mobilebuttons->setActive(false);
  options.QJstats->setActive(false);
  invoke("delayfail", kEndingSeconds);
}

void QJ_PlayerHandler::delayfail() {
  // Both a cancelled revive and the timer from OnGameOver end here; the exchange raises the event
  // for the first of them alone.
  if (!std::exchange(gameOver, true)) OnPlayerDied.raise(this);
}

}  // namespace cc
