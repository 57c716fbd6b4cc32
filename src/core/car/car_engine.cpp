// The engine, its turbo and the NOS.

#include "core/car/car_controller.h"
#include "core/car/car_settings.h"
#include "core/player_handler.h"
#include "garage/check_point.h"
#include "modes/drag_race.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace cc {
namespace {

constexpr float kKmhPerMetrePerSecond = 3.6f;
constexpr float kCrankingSeconds = 1;
constexpr float kOverRev = 1.1f;      // of the red line; the most that the engine ever turns
constexpr float kLimiterRev = 1.05f;  // here the limiter cuts the gas
constexpr float kShiftRevDrop = 250;  // per step
constexpr float kFieldOfView = 45;
constexpr float kDragShiftFieldOfView = 42;
constexpr float kFullTurbo = 30;
constexpr float kNosPickUp = 38;
constexpr float kGoldenNosPickUp = 75;
constexpr float kLeastGasToBurn = 0.8f;
constexpr float kNosRestSeconds = 3;
constexpr float kBurnToRegrowth = 1.5f;

}  // namespace

void WVB_CarControllerV3::StartEngine() {
  engineRunning = false;
  // A delayed call, so that a racer which is pooled meanwhile still comes back running.
  after(kCrankingSeconds, [this] {
    engineRunning = true;
    fuelInput = 1;
  });
}

void WVB_CarControllerV3::KillEngine() {
  engineRunning = false;
  fuelInput = 0;
}

void WVB_CarControllerV3::KillOrStartEngine() { engineRunning ? KillEngine() : StartEngine(); }

// Whole up to half the speed at which the slow-speed helpers end, then fading.
float WVB_CarControllerV3::slowShare() const {
  return clamp01(2 - 2 * speed / WVB_Settings::Instance().slowHelpersUntil);
}

// One of the highway's helpers: without it a lane change at 40 km/h would take half as long again as at 120.
float WVB_CarControllerV3::slowSteerAngle() const {
  if (!onHighway()) return 0;
  const WVB_Settings& settings = WVB_Settings::Instance();
  const float metresPerSecond = speed / kKmhPerMetrePerSecond;
  if (metresPerSecond <= settings.slowSideSpeed) return settings.slowSteerAngle;
  const float crossing = glm::degrees(std::asin(settings.slowSideSpeed / metresPerSecond));
  return std::min(settings.slowSteerAngle, crossing) * slowShare();
}

// The other: the heading that the self-straightening allows is too shallow to cross a lane briskly at low speed, so
// there the rear wheels turn with the front ones and the car crabs. They follow only as far as the driver steers: on
// the straightening alone they would carry the car on sideways after the turn.
float WVB_CarControllerV3::crabAngle() const {
  if (!onHighway()) return 0;
  const float steered = steerAngle * std::clamp(_steerInput(), -1.f, 1.f);
  const float asked = steerAngle * std::clamp(steerInput, -1.f, 1.f);
  if (steered * asked <= 0) return 0;
  return std::copysign(std::min(std::abs(steered), std::abs(asked)), asked) * slowShare();
}

void WVB_CarControllerV3::runEngine() {
  speed = glm::length(rigid->velocity) * kKmhPerMetrePerSecond;
  steerAngle =
      std::max(approach(orgSteerAngle, highspeedsteerAngle, speed / highspeedsteerAngleAtspeed), slowSteerAngle());
  updateRpm();
  if (cam) zoomWithGearChange();

  const float brake = _brakeInput();
  if (WVB_Settings::Instance().autoReverse || (brake < 0.1f && speed < 5)) {
    canGoReverseNow = true;
  } else if (brake > 0 && forwardVelocity() > 1) {
    canGoReverseNow = false;
  }
}

void WVB_CarControllerV3::updateRpm() {
  const float throughGear = rearWheelSpeed() * float(direction) / std::max(at(maxSpeedForGear, currentGear), 1.f);
  const float mix =
      clamp01(clamp01((1 - clutchInput) * throughGear) + (clutchInput * _gasInput() + idleInput) * fuelInput);

  float target = kOverRev * maxEngineRPM * mix;
  if (changingGear) target = dragrace && currentGear == 0 ? 0.1f * maxEngineRPM * mix : 0;
  const float mostChange = changingGear && !dragrace ? kShiftRevDrop : engineInertia * 100;
  rawEngineRPM = std::clamp(moveTowards(rawEngineRPM, target, mostChange), 0.f, kOverRev * maxEngineRPM);
  engineRPM = approach(engineRPM, rawEngineRPM, Time::deltaTime() * (5 + 5 * clamp01(rawEngineRPM / maxEngineRPM)));
}

void WVB_CarControllerV3::zoomWithGearChange() {
  const float step = Time::deltaTime();
  float& view = cam->fieldOfView;
  if (dragrace && DragRace::RaceStarted == DragRace::kRacing) {
    view = changingGear ? approach(view, kDragShiftFieldOfView, 12 * step) : approach(view, kFieldOfView, 5 * step);
  } else if (!dragrace && changingGear && boostInput < kBoostRequest) {
    view = approach(view, kFieldOfView, 9 * step);
  }
}

void WVB_CarControllerV3::limitRevs() {
  if (useRevLimiter && engineRPM >= kLimiterRev * maxEngineRPM) cutGas = true;
  if (engineRPM < maxEngineRPM) cutGas = false;
}

void WVB_CarControllerV3::runTurbo() {
  const float step = Time::deltaTime();
  const float demand = clamp01(std::pow(_gasInput(), 10.f) + std::pow(engineRPM / maxEngineRPM, 10.f));
  turboBoost = approach(turboBoost, demand * kFullTurbo, 10 * step);
  if (!turboSound) return;
  const float pressure = turboBoost / kFullTurbo;
  turboSound->volume = approach(turboSound->volume, pressure, 5 * step);
  turboSound->pitch = approach(std::clamp(turboSound->pitch, 2.f, 3.f), 2 * pressure, 5 * step);
}

void WVB_CarControllerV3::NosPick() {
  if (NoS < TotalNoS) NoS = std::min(NoS + kNosPickUp, TotalNoS);
}

void WVB_CarControllerV3::GNosPick() {
  if (NoS < TotalNoS) GNoS = NoS = std::min(NoS + kGoldenNosPickUp, TotalNoS);
}

void WVB_CarControllerV3::runNos() {
  if (GNoS < kEmptyNos && isPlayer()) QJ_PlayerHandler::GoldenNOS = false;
  if (!useNOS) return;
  const bool burning = boostInput > kBoostRequest && NoS > kEmptyNos && (dragrace || _gasInput() >= kLeastGasToBurn);
  if (!burning) return restNos();

  const float burnt = NoSConsumption * Time::deltaTime();
  if (dragrace || inTopGear()) Once = true;
  NoS -= burnt;
  if (!dragrace) GNoS -= burnt;
  NoSRegenerateTime = 0;
  if (NOSSound && !NOSSound->isPlaying() && !CheckPoint::pitLaneClosed) NOSSound->play();
}

void WVB_CarControllerV3::restNos() {
  const float step = Time::deltaTime();
  if (std::exchange(Once, false)) boostInput = 1;
  if (nosRegrows && NoS < TotalNoS && NoSRegenerateTime > kNosRestSeconds)
    NoS += NoSConsumption / kBurnToRegrowth * step;
  NoSRegenerateTime += step;
  if (NOSSound && NOSSound->isPlaying()) NOSSound->stop();
}

}  // namespace cc
