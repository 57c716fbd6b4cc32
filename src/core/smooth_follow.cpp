/*
 * Moves the camera through a run. In each LateUpdate, once the frame's updates are done, it takes
 * one course: backing away or resting after the game over, flying in before the start, the fixed
 * high view, or following the target. A boost widens the field of view and shows streaks on top of
 * that. The helicopter's intro is a routine that stops time and clears both start flags, which
 * leaves the camera to the tweens until PitNextButtonFunction brings it back and restarts the run.
 */
#include "core/smooth_follow.h"

#include "core/car/car_controller.h"
#include "core/game_mode.h"
#include "core/game_play_handler.h"
#include "core/options_handler.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "garage/check_point.h"
#include "platform/render/camera.h"
#include "platform/tween/tween_animation.h"

namespace cc {
namespace {

constexpr float kFieldOfView = 50;
constexpr float kBoostFieldOfView = 75;
constexpr float kHighViewHeight = 7;
const vec3 kHighViewAngles{27, 0, 0};
constexpr float kFlyInBehind = 8;
constexpr float kFlyInSpeed = 80;
constexpr float kBackAwayDistance = 30;
constexpr float kSideViewSpeed = 18;
constexpr float kIntroDelaySeconds = 5;
constexpr float kIntroAhead = 150;
constexpr float kIntroMoveSeconds = 2;

// Lands exactly on the goal when it is within reach, which also keeps a gap of 0 out of the
// division. With a gap of 10 and a step of 4 it covers 0.4 of the way.
dvec3 stepToward(dvec3 from, dvec3 to, float maxStep) {
  const double gap = glm::distance(from, to);
  return gap <= maxStep ? to : from + (to - from) * (maxStep / gap);
}

}  // namespace

void SmoothFollow::Awake() {
  dragrace = isGameMode(GameMode::Drag);
  // While testtt is false no target is looked up and LateUpdate does not move the camera, so a
  // drag race begins without following.
  testtt = !dragrace;
  if (dragrace) height = 1.5f;
  cam = get<Camera>();
  challengeCamStop = true;
  gameStart = false;
  gameOver = false;
  HeliCutScene = false;
  firstCam = kChaseView;
  camDis = distance;
  instance = this;
}

void SmoothFollow::OnEnable() {
  listen(QJ_PlayerHandler::OnFireBoostOff, &SmoothFollow::restoreView);
  listen(CheckPoint::checkpointstart, &SmoothFollow::enterPit);
  listen(CheckPoint::checkpointend, &SmoothFollow::leavePit);
  listen(QJ_OptionsHandler::OnHeliBack, &SmoothFollow::PitNextButtonFunction);
}

void SmoothFollow::Update() {
  // The exchange uses up the request, so one request starts one routine.
  if (std::exchange(*HeliCutScene, false)) startRoutine(MoveCameraPit());
  if (testtt && !target) target = findWithTag(tags::kCameraPoint);
}

void SmoothFollow::LateUpdate() {
  if (!target) return;
  if (!dragrace) showBoost();
  if (!testtt) return;

  if (gameOver) {
    confettiParticles->setActive(true);
    if (challengeCamStop && isGameMode(GameMode::Challenge)) backAway();
  } else if (!gameStart) {
    if (StartBool1) flyIn();
  } else if (firstCam == kFixedHighView && !ChckPoint) {  // from up there the pit's roof would hide the car
    // With distance and camDis both 6, the camera hangs 6 + 4 = 10 behind the target, in the
    // middle of the road at x = 0.
    object()->setPrecisePosition({0, kHighViewHeight, target->precisePosition().z - (distance + camDis / 1.5f)});
    object()->setLocalEulerAngles(kHighViewAngles);
  } else {
    follow();
  }
}

void SmoothFollow::showBoost() {
  if (!Prcc) Prcc = target->getInParent<WVB_CarControllerV3>();
  const bool boosting = Prcc->boostInput >= WVB_CarControllerV3::kBoostRequest &&
                        Prcc->NoS > WVB_CarControllerV3::kEmptyNos && !ChckPoint && !gameOver;
  // Without a boost, a gear change leaves the field of view and the streaks as they are; a boost
  // takes precedence over it.
  if (!boosting && Prcc->changingGear) return;

  // Widening goes at five times the rate of narrowing, so a boost kicks in quickly and fades
  // slowly.
  cam->fieldOfView = boosting ? approach(cam->fieldOfView, kBoostFieldOfView, 5 * Time::deltaTime())
                              : approach(cam->fieldOfView, kFieldOfView, Time::deltaTime());
  const bool streaks = boosting && firstCam == kChaseView;
  GoldenParticle->setActive(streaks && QJ_PlayerHandler::GoldenNOS);
  airParticle->setActive(streaks && !QJ_PlayerHandler::GoldenNOS);
}

// Retreats one unit per frame until it is 30 behind the target, then clears challengeCamStop,
// after which the camera rests.
void SmoothFollow::backAway() {
  if (target->position().z - object()->position().z >= kBackAwayDistance) {
    challengeCamStop = false;
  } else {
    object()->translate(-kForward);
  }
}

// The vantage point is straight behind where the car starts, so that following takes over without a jump sideways.
void SmoothFollow::flyIn() {
  const Ref<QJ_GamePlayHandler> run = QJ_GamePlayHandler::Instance();
  float x = run ? run->spawnLocation->position().x : 0;
  if (isGameMode(GameMode::TrafficRace)) x += QJ_GamePlayHandler::kTrafficRaceStartX;
  const dvec3 vantage{x, kHighViewHeight, target->precisePosition().z - kFlyInBehind};
  // Unscaled time keeps the flight going whatever the time scale: a frame of 0.02 seconds moves it
  // 1.6 units.
  const float step = kFlyInSpeed * Time::unscaledDeltaTime();
  object()->setPrecisePosition(stepToward(object()->precisePosition(), vantage, step));
  object()->setLocalEulerAngles(kHighViewAngles);
}

void SmoothFollow::follow() {
  const dvec3 goal = target->precisePosition();
  dvec3 position = object()->precisePosition();
  const float level = approach(float(position.y), float(goal.y) + height, heightDamping * Time::deltaTime());

  if (!dragrace || (testtt2 && testtt3)) {
    float yaw = object()->eulerAngles().y;
    // deltaAngle turns the short way round, from 350 to 10 by +20 and not -340. With a damping of
    // 2, a frame of 0.1 seconds covers 0.2 of that, 4 degrees; the clamp stops a long frame from
    // overshooting.
    yaw += deltaAngle(yaw, target->eulerAngles().y) * clamp01(rotationDamping * Time::deltaTime());
    position = goal - dvec3(angleAxis(yaw, kUp) * kForward * distance);
    // The offset behind the car is level, so the height comes from its own damping.
    position.y = level;
  } else if (testtt2) {
    position = stepToward(position, goal + dvec3(distance, 0, 0), kSideViewSpeed * Time::deltaTime());
    position.y = level;
  }
  object()->setPrecisePosition(position);
  object()->lookAt(goal);
}

// The view that the player chose keeps its distance and height: the fire wheel never changed them.
void SmoothFollow::restoreView() {
  rotationDamping = heightDamping = 2;
  if (!target) return;
  // The shake moves this point, so any offset left in it is cleared along with the damping.
  target->setLocalPosition(vec3(0));
  target->setLocalRotation(kNoRotation);
}

Routine SmoothFollow::MoveCameraPit() {
  // Real seconds here and unscaled tweens below, because the routine sets the time scale to 0 and
  // scaled waits would never end.
  co_await RealSeconds(kIntroDelaySeconds);
  // A pause, a crash or a pit stop has its own use for the time scale and the camera.
  while (QJ_GamePlayHandler::Instance()->paused || gameOver || CheckPoint::insideCheckPoint) co_await NextFrame();

  gameStart = false;
  StartBool1 = false;
  introducing = true;
  Time::setTimeScale(0);
  QJ_OptionsHandler::instance->leaveHoodView();
  // Kept for PitNextButtonFunction, which returns the camera to this pose.
  OldPosition = object()->position();
  OldRotation = object()->eulerAngles();
  tween::move(object(), {5, OldPosition.y, target->position().z + kIntroAhead}, kIntroMoveSeconds).unscaled();
  co_await RealSeconds(kIntroMoveSeconds);
  tween::rotate(object(), {-3, 0, 0}, kIntroMoveSeconds).unscaled();
  co_await RealSeconds(kIntroMoveSeconds);
  tween::restart(object(), "a");
}

void SmoothFollow::PitNextButtonFunction() {
  saved::HeliCutScene.set(1);
  cam->fieldOfView = kFieldOfView;
  tween::rotate(object(), OldRotation, kIntroMoveSeconds).unscaled();
  // The flags and the time scale wait for the move to finish; set earlier, they would let follow
  // pull the camera against the tween.
  tween::move(object(), OldPosition, kIntroMoveSeconds).unscaled().onComplete(this, [this] {
    StartBool1 = true;
    gameStart = true;
    introducing = false;
    Time::setTimeScale(1);
  });
}

}  // namespace cc
