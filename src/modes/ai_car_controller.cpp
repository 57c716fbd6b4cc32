#include "modes/ai_car_controller.h"

#include "core/car/car_controller.h"
#include "core/car/wheel.h"
#include "core/game_play_handler.h"
#include "core/options_handler.h"
#include "modes/brake_zone.h"
#include "platform/physics/physics.h"

namespace cc {
namespace {

constexpr float kNavigationGain = 1.5f;
constexpr float kRayLift = 0.2f;  // above the front wheel's centre
constexpr float kAngledRayPull = 0.5f;
constexpr int kGateRestSteps = 4;
constexpr float kAllBlockedBrake = 0.85f;
constexpr float kRaceBoost = 2;
constexpr float kSteerEasing = 20;  // per second
constexpr float kCrawlingSpeed = 10;
constexpr float kBrakeFreeSpeed = 25;
constexpr float kLeastGas = 0.75f;
constexpr float kSettlingSeconds = 5;  // held as placed, before the body is let go

// Stuck: at or below this speed, and barely moving forward, for a while.
constexpr float kStuckSpeed = 5;
constexpr float kStuckForwardVelocity = 1;
constexpr float kReverseAfter = 2;  // seconds
constexpr float kForwardAfter = 4;
constexpr float kFreedSpeed = 25;

// The smoothing of the rays' pull, by speed band; other speeds keep the last value.
float lerpInputFor(float speed, float last) {
  if (speed > 100 && speed < 150) return 0.025f;
  if (speed > 150 && speed < 200) return 0.015f;
  if (speed > 200 && speed < 250) return 0.01f;
  return speed > 250 ? 0.02f : last;
}

}  // namespace

void WVB_AICarController::Awake() {
  carController = get<WVB_CarControllerV3>();
  rigid = get<Rigidbody>();
  carController->AIController = true;
  navigatorObject = object()->addChild("Navigator");
  registerCall("delayRig", &WVB_AICarController::delayRig);
  // Counted from the racer's making, which goes on while a pooled racer waits hidden, so a racer that appears later on
  // the road is already free to drive.
  invoke("delayRig", kSettlingSeconds);
}

void WVB_AICarController::delayRig() { rigid->isKinematic = false; }

void WVB_AICarController::OnEnable() {
  raceStart = raceAccept = false;
  listen(QJ_OptionsHandler::OnRaceStart, &WVB_AICarController::OnRaceStart);
  listen(QJ_OptionsHandler::OnRaceAccept, &WVB_AICarController::OnRaceAccept);
  listen(QJ_OptionsHandler::OnRaceDecline, &WVB_AICarController::OnRaceDecline);
  listen(QJ_OptionsHandler::OnRaceEnd, &WVB_AICarController::OnRaceEnd);
}

void WVB_AICarController::OnRaceStart(Ref<Object> racer) { raceStart = raceStart || racer == object(); }
void WVB_AICarController::OnRaceAccept(Ref<Object> racer) { raceAccept = raceAccept || racer == object(); }

void WVB_AICarController::OnRaceEnd() {
  if (raceStart) raceStart = raceAccept = false;
}

void WVB_AICarController::FixedUpdate() {
  const auto run = QJ_GamePlayHandler::Instance();
  const bool driving = carController->canControl || carController->engineRunning;
  if (!driving || !run || !run->gameStarted) return;
  const float speed = carController->speed;
  smoothBySpeed(speed);
  steerAndPace(speed, navigation());
  see(look());
  drive(speed);
  backOutWhenStuck(speed);
}

void WVB_AICarController::smoothBySpeed(float speed) { LerpInput = lerpInputFor(speed, LerpInput); }

// Where the navigator lies across the car's path; it stays at the car unless something leads it away.
float WVB_AICarController::navigation() const {
  const vec3 across = object()->inverseTransformDirection(navigatorObject->position() - object()->position());
  return std::clamp(kNavigationGain * across.x, -1.f, 1.f);
}

void WVB_AICarController::steerAndPace(float speed, float navigation) {
  const bool shifting = carController->changingGear;
  if (carController->direction == 1) {
    steerInput = std::clamp((ignoreWaypointNow ? 0 : navigation) + rayInput * speed / 10, -1.f, 1.f);
  } else {
    steerInput = std::clamp(-navigation - rayInput, -1.f, 1.f);
  }
  if (inBrakeZone) {
    brakeInput = clamp01((speed - maximumSpeedInBrakeZone) / maximumSpeedInBrakeZone);
    if (!shifting) gasInput = 1 - clamp01(speed / maximumSpeedInBrakeZone);
    return;
  }
  if (speed < kBrakeFreeSpeed) brakeInput = 0;
  if (speed < kCrawlingSpeed) {
    gasInput = 1;
  } else {
    gasInput = shifting ? 0 : std::clamp(1 + std::abs(rayInput) / 10 - std::abs(navigation) / 10, kLeastGas, 1.f);
  }
}

bool WVB_AICarController::throughGate(bool& gate, int& rested, bool hit) {
  if (!gate) {
    if (++rested >= kGateRestSteps) gate = true, rested = 0;
    return false;
  }
  if (hit) gate = false;
  return hit;
}

WVB_AICarController::Sight WVB_AICarController::look() {
  const vec3 at = object()->position();
  const vec3 origin{at.x, carController->FrontLeftWheelCollider->object()->position().y + kRayLift, at.z};
  // How near a hit is, scaled by the smoothing, or nothing.
  const auto nearness = [&, self = object()](float degrees, float length) -> std::optional<float> {
    const vec3 direction = angleAxis(degrees, self->up()) * self->forward();
    const auto hit = physics::raycast(origin, direction, length, obstacleLayers);
    if (!hit || hit->collider->object()->root() == self) return std::nullopt;
    return clamp01(hit->distance / length * LerpInput);
  };
  Sight sight;
  const auto count = [&](std::optional<float> m, float pull) {
    if (!m) return;
    sight.sum += pull;
    sight.any = true;
  };

  const float wide = float(wideRayLength), tight = float(tightRayLength);
  std::optional<float> right10 = nearness(10, wide), left10 = nearness(-10, wide);
  std::optional<float> right5 = nearness(5, tight), left5 = nearness(-5, tight);
  if (!throughGate(rightMain, temp1, right10.has_value())) right10.reset();
  if (!throughGate(leftMain, temp2, left10.has_value())) left10.reset();
  if (!throughGate(rightMain1, temp3, right5.has_value())) right5.reset();
  if (!throughGate(leftMain1, temp4, left5.has_value())) left5.reset();
  count(right10, kAngledRayPull * right10.value_or(0) - kAngledRayPull);
  count(left10, kAngledRayPull - kAngledRayPull * left10.value_or(0));
  count(right5, right5.value_or(0) - 1);
  count(left5, 1 - left5.value_or(0));
  sight.walledIn = right10 && left10 && right5 && left5;
  // A car dead ahead in the racer's lane slips between the angled rays until it is a few metres away, and then pulls
  // both tight rays alike. A ray straight ahead sees it in time, and the racer goes round it on the side nearer the
  // middle of the road.
  const auto straight = nearness(0, tight);
  count(straight, (object()->position().x > 0 ? -1.f : 1.f) * (1 - straight.value_or(0)));

  const auto right90 = nearness(90, sideRayLength), left90 = nearness(-90, sideRayLength);
  const float rightPull = right90.value_or(0) - 1, leftPull = 1 - left90.value_or(0);
  count(right90, rightPull);
  count(left90, leftPull);
  sight.sides = (right90 ? rightPull : 0) + (left90 ? leftPull : 0);
  return sight;
}

void WVB_AICarController::see(const Sight& sight) {
  walledIn_ = sight.any && sight.walledIn;
  if (!sight.any) {
    rayInput = 0;
    ignoreWaypointNow = false;
    return;
  }
  brakeInput = walledIn_ ? kAllBlockedBrake : 0;
  rayInput = walledIn_ ? sight.sides : sight.sum;
  ignoreWaypointNow = std::abs(rayInput) > 0.5f;
}

void WVB_AICarController::drive(float speed) {
  WVB_CarControllerV3& car = *carController;
  car.boostInput = walledIn_ || !raceStart ? 1 : kRaceBoost;
  const bool forward = car.direction == 1;
  float gas = forward ? gasInput : 0;
  if (forward && limitSpeed) gas *= std::clamp(10 - 10 * std::min(speed / maximumSpeed, 1.f), 0.f, 1.f);
  car.gasInput = gas;
  car.brakeInput = forward ? brakeInput : gasInput;
  car.steerInput = smoothedSteer
                       ? car.steerInput + (steerInput - car.steerInput) * clamp01(kSteerEasing * Time::deltaTime())
                       : steerInput;
}

void WVB_AICarController::backOutWhenStuck(float speed) {
  WVB_CarControllerV3& car = *carController;
  const float forwardVelocity = object()->inverseTransformDirection(rigid->velocity).z;
  if (speed <= kStuckSpeed && forwardVelocity < kStuckForwardVelocity) resetTime += Time::deltaTime();
  if (resetTime >= kReverseAfter) car.direction = -1;
  if (resetTime >= kForwardAfter || speed >= kFreedSpeed) {
    car.direction = 1;
    resetTime = 0;
  }
}

void WVB_AICarController::OnTriggerEnter(Ref<Collider> other) {
  const auto zone = other->object()->get<BrakeZone>();
  if (!zone) return;
  inBrakeZone = true;
  maximumSpeedInBrakeZone = zone->targetSpeed;
}

// Leaving lets go of the brake too, or the car would drive on braking until its rays next saw something.
void WVB_AICarController::OnTriggerExit(Ref<Collider> other) {
  if (!other->object()->get<BrakeZone>()) return;
  inBrakeZone = false;
  maximumSpeedInBrakeZone = 0;
  brakeInput = 0;
}

}  // namespace cc
