/*
 * Flies a chase in stages: the helicopter takes its place ahead of the car, a marker closes in on
 * the car across the road, one jammer is fired, and the helicopter leaves behind the camera.
 * Update keeps the rig level with the car and polls ShowHeliInScene to begin a chase and the
 * player's HeliAttackBool to fire. Routines time the stages while tweens move the model, so
 * takeOff and SendHeliBack stop both before a new stage begins. CanSpawnLane goes down for a
 * flight and comes up again once it is over.
 */
#include "modes/helicopter.h"

#include "core/game_over_panel.h"
#include "core/player_handler.h"
#include "core/smooth_follow.h"
#include "garage/check_point.h"
#include "modes/look_at_target.h"
#include "platform/audio/audio_source.h"
#include "platform/tween/tween.h"

namespace cc {
namespace {

const vec3 kOverClosedLane{5, 5.5f, 200};
const vec3 kChasePoint{0, 4.5f, 45};
const vec3 kLaunchPoint{0, 4.5f, 42};
const vec3 kBehindCamera{0, 5.5f, -10};
const vec3 kFacingCar{0, -90, 20};
const vec3 kFacingAway{0, 90, 20};

constexpr float kIntroArriveSeconds = 4;
constexpr float kIntroTurnSeconds = 2;
constexpr float kIntroHoverSeconds = 5;
constexpr float kIntroLeaveSeconds = 5;
constexpr float kArriveSeconds = 1.5f;
constexpr float kTurnSeconds = 2.5f;
constexpr float kMarkerDelay = 4;
constexpr float kMarkerRestSeconds = 1;
constexpr float kMarkerOffset = 3;
constexpr float kMarkerSpeed = 1.75f;
constexpr float kJammerSeconds = 2.5f;
constexpr float kJammerHomingSeconds = 1;
constexpr float kLeaveSeconds = 2;
constexpr float kNextLaneSeconds = 4;

}  // namespace

void HeliScript::OnEnable() {
  listen(CheckPoint::checkpointstart, &HeliScript::OnPitEntered);
  listen(CheckPoint::checkpointend, &HeliScript::OnPitLeft);
  listen(QJ_GameOverPanel::OnCrashed, &HeliScript::OnCrashed);
  listen(QJ_PlayerHandler::jammerHitDone, &HeliScript::OnJammerHit);
}

void HeliScript::Start() {
  instance = this;
  FollowLight->setActive(false);
}

void HeliScript::Update() {
  const auto player = QJ_PlayerHandler::instance;
  if (!player || SmoothFollow::gameOver) return;
  const dvec3 car = player->object()->precisePosition();
  object()->setPrecisePosition({0, 0, car.z});
  if (player->HeliAttackBool && !FireMissile) fireJammer(car);
  // The exchange uses the request up, so one request starts one chase and not a new one in each
  // frame.
  if (std::exchange(ShowHeliInScene, false)) {
    takeOff();
    startRoutine(Chase());
  }
  if (InstantitedFollowObject) moveMarker(car);
  // Repeated in each frame of a pit stop, since a chase routine that is still running could put a
  // new marker on the road after OnPitEntered cleared it.
  if (CheckPointBool) clearRoad();
}

// Whatever flight was under way gives way to the new one.
void HeliScript::takeOff() {
  // Routines go first: one left running could start another tween on the model after killAll.
  stopAllRoutines();
  tween::killAll(model);
  clearRoad();
  CanSpawnLane = false;
  model->setActive(true);
  FollowLight->setActive(true);
  rotorSound->play();
}

void HeliScript::land() {
  model->setLocalEulerAngles(kFacingAway);
  FollowLight->setActive(false);
  model->setActive(false);
}

void HeliScript::MoveHeliToScene() {
  takeOff();
  startRoutine(IntroFlight());
}

// Tweens and waits both run on real time here, so they stay in step whatever the time scale is.
// Lanes may spawn again after 4 + (2 + 5) + 5 = 16 seconds.
Routine HeliScript::IntroFlight() {
  tween::moveLocal(model, kOverClosedLane, kIntroArriveSeconds).unscaled();
  co_await RealSeconds(kIntroArriveSeconds);
  tween::rotateLocal(model, kFacingCar, kIntroTurnSeconds).unscaled();
  co_await RealSeconds(kIntroTurnSeconds + kIntroHoverSeconds);
  tween::moveLocal(model, kBehindCamera, kIntroLeaveSeconds).unscaled();
  co_await RealSeconds(kIntroLeaveSeconds);
  land();
  CanSpawnLane = true;
}

// The waits are in scaled time: 1.5 seconds to arrive, then 4 - 1.5 = 2.5, so the marker appears 4
// seconds into the chase. It rests for one more second before MoveCursor lets it go after the car.
Routine HeliScript::Chase() {
  tween::moveLocal(model, kChasePoint, kArriveSeconds);
  co_await Seconds(kArriveSeconds);
  tween::rotateLocal(model, kFacingCar, kTurnSeconds).ease(Ease::OutSine).unscaled();
  co_await Seconds(kMarkerDelay - kArriveSeconds);

  const vec3 car = QJ_PlayerHandler::instance->object()->position();
  InstantitedFollowObject = instantiate(FollowRoadObject, {0, 0, car.z});
  const Ref<Object> marker = InstantitedFollowObject->child(0);
  // Shifts the marker to a point 3 units from the car on the side of the road's centre: a car at x
  // = 2 gives a shift of -1, one at x = -2 a shift of 1.
  marker->translate(kRight * (car.x > 0 ? car.x - kMarkerOffset : car.x + kMarkerOffset));
  beamAim()->target = marker;
  beamAim()->setEnabled(true);
  co_await Seconds(kMarkerRestSeconds);
  MoveCursor = true;
}

void HeliScript::moveMarker(dvec3 car) {
  InstantitedFollowObject->setPrecisePosition({0, 0, car.z});
  const Ref<Object> marker = InstantitedFollowObject->child(0);
  vec3 position = marker->localPosition();
  if (MoveCursor) position.x = moveTowards(position.x, float(car.x), kMarkerSpeed * Time::deltaTime());
  marker->setLocalPosition(position);
}

void HeliScript::fireJammer(dvec3 car) {
  FireMissile = true;
  FireParticle->setActive(true);
  FollowLight->setActive(false);
  destroy(InstantitedFollowObject);
  rotorSound->playOneShot(FireJammerSound);

  // The jammer becomes a child of the rig, so it travels along with the car while its local
  // position is tweened.
  InstantiatedJammer = instantiate(Jammer, object()->transformPoint(kLaunchPoint), angleAxis(180, kUp), object());
  const auto aim = InstantiatedJammer->get<LookAtTarget>();
  aim->target = QJ_PlayerHandler::instance->object();
  // An empty tween serves as a real-time timer: after one second the jammer stops turning toward
  // the car, though it flies on for another 1.5.
  tween::value(aim, 0, 1, kJammerHomingSeconds, [](float) {}).unscaled().onComplete(aim, [aim] {
    aim->setEnabled(false);
  });
  // Local z = 0 is level with the car for the whole flight, but x is the car's at launch, so a car
  // that steers aside during the 2.5 seconds is no longer at the point of impact.
  const vec3 HitPosition{car.x, 0, 0};
  tween::moveLocal(InstantiatedJammer, HitPosition, kJammerSeconds)
      .ease(Ease::Linear)
      .unscaled()
      .onComplete(this, [this] {
        // The burst has to come before SendHeliBack, which destroys the jammer.
        InstantiatedJammer->get<LookAtTarget>()->hitRoad();
        SendHeliBack();
      });
}

void HeliScript::clearRoad() {
  destroy(InstantitedFollowObject);
  destroy(InstantiatedJammer);
  MoveCursor = false;
}

void HeliScript::SendHeliBack() {
  stopAllRoutines();
  clearRoad();
  beamAim()->setEnabled(false);
  FollowLight->setActive(false);
  FireParticle->setActive(false);
  FireMissile = false;
  // HeliAttackBool must go down together with FireMissile, or Update would fire again in the next
  // frame.
  QJ_PlayerHandler::instance->HeliStayBool = QJ_PlayerHandler::instance->HeliAttackBool = false;
  tween::killAll(model);
  startRoutine(Withdraw());
}

Routine HeliScript::Withdraw() {
  tween::moveLocal(model, kBehindCamera, kLeaveSeconds).unscaled();
  co_await RealSeconds(kLeaveSeconds);
  land();
  // Counted from SendHeliBack, the next lane may spawn after 2 + (4 - 2) = 4 real seconds.
  co_await RealSeconds(kNextLaneSeconds - kLeaveSeconds);
  CanSpawnLane = true;
}

Ref<LookAtTarget> HeliScript::beamAim() const { return FollowLight->parent()->get<LookAtTarget>(); }

void HeliScript::OnPitEntered() {
  CheckPointBool = true;
  CanSpawnLane = false;
  clearRoad();
}

void HeliScript::OnPitLeft() {
  CheckPointBool = false;
  CanSpawnLane = true;
}

void HeliScript::OnCrashed() {
  SendHeliBack();
  object()->setActive(false);
  // Set after SendHeliBack, and grounded with it, so that no new lane is allowed on account of
  // this retreat.
  CanSpawnLane = false;
  grounded = true;
}

// The helicopter is gone in the next frame, and would take a sound of its own with it.
void HeliScript::OnJammerHit() {
  newAudioSource({}, {.name = "Jammer hit", .clip = JammerHitSound, .playNow = true, .destroyWhenDone = true});
}

}  // namespace cc
