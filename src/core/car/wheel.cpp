/*
 * Joins one wheel collider to the car controller. measure gives the controller the wheel's speed
 * and sets its sideways grip, FixedUpdate drives the skid mark and sound, and LateUpdate applies
 * motor, steering and brakes before it poses the model. Each brake request overwrites the one
 * before, so the order of calls in LateUpdate decides which one holds. TCSAct and ABSAct belong to
 * the controller and are shared by its wheels, so they tell of the wheel that wrote them last.
 */
#include "core/car/wheel.h"

#include "core/car/car_controller.h"
#include "core/car/car_settings.h"
#include "core/car/loop_sound.h"
#include "core/game_play_handler.h"
#include "garage/check_point.h"
#include "modes/drag_race.h"
#include "platform/render/trail_renderer.h"

namespace cc {
namespace {

constexpr float kRpmRadiusPerSpeed = 2.9f;
// One turn a minute is 360 degrees in 60 seconds.
constexpr float kDegreesPerSecondPerRpm = 6;
constexpr float kFastestDragModel = 1200;  // degrees per second
// Above this the handbrake takes over from the pedal, and requestBrake leaves ABS out.
constexpr float kHandbrakeOn = 0.1f;
constexpr float kHandbrakeStrength = 1.5f;
constexpr float kLeastControlledRpm = 100;
constexpr float kWheelspinSlip = 0.25f;

constexpr float kSkidStartSlip = 0.12f;
constexpr float kSkidFullSlip = 0.4f;
constexpr float kBrakingSkid = 0.5f;  // the tyres never lock, but a full stop from speed should look and sound the part
constexpr float kBrakingSkidSpeed = 60;
constexpr float kSkidVolume = 0.4f;
constexpr float kSkidFadeRate = 10;
constexpr float kFaintestSound = 0.01f;

}  // namespace

void WVB_WheelCollider::Awake() {
  skidSound_ = newAudioSource(object(), {"Skid Sound AudioSource", WVB_Settings::Instance().skidClip, 5, 50, 0, true});
}

vec2 WVB_WheelCollider::slip() const {
  // A wheel in the air reports no slip.
  const auto hit = wheelCollider->groundHit();
  return hit ? vec2(hit->forwardSlip, hit->sidewaysSlip) : vec2(0);
}

bool WVB_WheelCollider::isFront() const {
  return carController->FrontLeftWheelCollider.get() == this || carController->FrontRightWheelCollider.get() == this;
}

bool WVB_WheelCollider::isRear() const {
  return carController->RearLeftWheelCollider.get() == this || carController->RearRightWheelCollider.get() == this;
}

void WVB_WheelCollider::measure() {
  const float scale = carController->object()->localScale().y;
  // A radius of 0.35 at 1000 rpm and a scale of 1 gives 350 / 2.9, about 121. applyMotor looks up
  // the gear's curve with this value.
  wheelRPMToSpeed = wheelCollider->rpm() * wheelCollider->radius / kRpmRadiusPerSpeed * scale;
  wheelCollider->sidewaysStiffness = tractionHelpedSidewaysStiffness;
}

float WVB_WheelCollider::skidding() const {
  if (!carController->enabled() || !isGrounded()) return 0;
  // A total slip of 0.12 or less is silent and 0.4 or more is a full skid; 0.26 gives 0.5.
  const float sliding = clamp01((glm::length(slip()) - kSkidStartSlip) / (kSkidFullSlip - kSkidStartSlip));
  const bool braking = carController->_brakeInput() > 0.9f && carController->speed > kBrakingSkidSpeed;
  return std::max(sliding, braking ? kBrakingSkid : 0);
}

void WVB_WheelCollider::FixedUpdate() {
  const float skid = skidding();
  if (skidMark) skidMark->emitting = skid > 0;
  float& volume = skidSound_->volume;
  // A closed pit lane cuts the sound at once, while a skid that ends fades out. The source stops
  // only when the volume has sunk to 0.01.
  volume = CheckPoint::pitLaneClosed ? 0 : approach(volume, skid * kSkidVolume, kSkidFadeRate * Time::deltaTime());
  setPlaying(*skidSound_, volume > kFaintestSound);
}

void WVB_WheelCollider::LateUpdate() {
  const WVB_CarControllerV3& car = *carController;
  if (!car.enabled()) return;
  applyMotor();
  // Wheels that are neither front nor rear are not steered here.
  if (isFront()) wheelCollider->steerAngle = car.steerAngle * std::clamp(car._steerInput(), -1.f, 1.f);
  if (isRear()) wheelCollider->steerAngle = car.crabAngle();
  applyBrakes();
  // This has to follow applyBrakes, since its request replaces the pedal's torque on the wheel it
  // picks.
  if (car.ESP) applyStabilityBrake();
  if (wheelModel) turnModel();
}

// A front and a rear share add up to 1 in each drive type. biasedWheelTorque is the rear
// percentage: at 100 the front wheels get 0 and the rear ones 1.
float WVB_WheelCollider::torqueShare() const {
  const WVB_CarControllerV3& car = *carController;
  const bool front = isFront();
  if (!front && !isRear()) return car.applyEngineTorqueToExtraRearWheelColliders ? 1 : 0;
  switch (car._wheelTypeChoise) {
    case WVB_CarControllerV3::WheelType::FWD: return front ? 1 : 0;
    case WVB_CarControllerV3::WheelType::RWD: return front ? 0 : 1;
    case WVB_CarControllerV3::WheelType::BIASED:
      return (front ? 100 - car.biasedWheelTorque : car.biasedWheelTorque) / 100;
    case WVB_CarControllerV3::WheelType::AWD: break;
  }
  return 0.5f;
}

// Takes slip × torque × TCSStrength off the torque once forward slip passes 0.25: 400 at a slip of
// 0.5 and a strength of 0.5 loses 100. A smaller positive slip costs nothing, but a negative one
// also cuts a positive torque. Below 100 rpm the torque passes whole, so that the car can pull
// away. engineTorque must not be negative, because std::clamp needs its bounds in order.
float WVB_WheelCollider::afterTractionControl(float torque) {
  WVB_CarControllerV3& car = *carController;
  if (!car.TCS) return torque;
  const bool turning = std::abs(wheelCollider->rpm()) >= kLeastControlledRpm;
  car.TCSAct = turning && slip().x > kWheelspinSlip;
  if (!turning) return torque;
  const float excess = slip().x * torque * car.TCSStrength;
  return torque - std::clamp(car.TCSAct ? excess : -excess, 0.f, car.engineTorque);
}

void WVB_WheelCollider::applyMotor() {
  const WVB_CarControllerV3& car = *carController;
  float torque = afterTractionControl(torqueShare() * car.engineTorque);
  // A drag race keeps its torque even past the top speed or with the engine off.
  if ((car.speed > car.maxspeed || !car.engineRunning) && !QJ_GamePlayHandler::dragRacing) torque = 0;
  const float direction = float(car.direction);
  // Multiplying by direction keeps the lookup positive in reverse: a wheel speed of -20 reads the
  // curve at 20.
  const float gearing = at(car.engineTorqueCurve, car.currentGear).evaluate(wheelRPMToSpeed * direction);
  wheelCollider->motorTorque =
      torque * (1 - car.clutchInput) * car._boostInput() * car._gasInput() * gearing * direction;
}

void WVB_WheelCollider::applyBrakes() {
  const WVB_CarControllerV3& car = *carController;
  if (car.handbrakeInput <= kHandbrakeOn) {
    // With a brakeTorque of 2000, a full pedal asks for 2000 at a front wheel and 1000 at the
    // others; a full handbrake asks for 3000 at the rear.
    requestBrake(car.brakeTorque * car._brakeInput() * (isFront() ? 1 : 0.5f));
  } else if (isRear()) {
    requestBrake(kHandbrakeStrength * car.brakeTorque * car.handbrakeInput);
  }
}

// Oversteer brakes a front wheel and understeer a rear one, by the slip of the other axle. The
// sign of that slip chooses the side: at -0.3 the left wheel brakes with a factor of 0.3 and the
// right one gets 0.
void WVB_WheelCollider::applyStabilityBrake() {
  const WVB_CarControllerV3& car = *carController;
  if (!(isFront() ? car.overSteering : isRear() && car.underSteering)) return;
  const float otherAxleSlip = isFront() ? car.rearSlip : car.frontSlip;
  const bool onLeft = object()->localPosition().x < 0;
  requestBrake(car.brakeTorque * car.ESPStrength * std::max(onLeft ? -otherAxleSlip : otherAxleSlip, 0.f));
}

void WVB_WheelCollider::requestBrake(float torque) {
  WVB_CarControllerV3& car = *carController;
  if (car.ABS && car.handbrakeInput <= kHandbrakeOn) {
    // Any request of 1 or more counts as full here, so in practice the slip alone is held against
    // the threshold. A wheel that reaches it gets no brake torque from this request, and the next
    // one tests the slip afresh.
    car.ABSAct = clamp01(torque) * std::abs(slip().x) >= car.ABSThreshold;
    if (car.ABSAct) torque = 0;
  }
  wheelCollider->brakeTorque = torque;
}

void WVB_WheelCollider::turnModel() {
  const float frame = Time::deltaTime();
  const WheelCollider& wheel = *wheelCollider;
  // The model moves around the middle of the travel: with a suspensionDistance of 0.2, an
  // extension of 0.05 puts it 0.05 up and 0.15 puts it 0.05 down.
  wheelModel->setLocalPosition(kUp * (wheel.suspensionDistance / 2 - wheel.extension()));
  wheelRotation_ += wheel.rpm() * kDegreesPerSecondPerRpm * frame;
  // From the burnout on, the drag race spins the models too, so they must not be set outright.
  if (!QJ_GamePlayHandler::dragRacing || DragRace::RaceStarted == DragRace::kRollingIn) {
    // Dropping whole turns keeps the number small, so a float does not lose precision on a long
    // drive.
    wheelRotation_ = std::fmod(wheelRotation_, 360.f);
    wheelModel->setLocalEulerAngles({wheelRotation_, wheel.steerAngle, 0});
  } else if (DragRace::RaceStarted == DragRace::kRacing) {
    // In the race the field serves as a turning rate, not an angle. At the cap of 1200 the model
    // turns 24 degrees in a frame of 0.02 s.
    wheelRotation_ = std::clamp(wheelRotation_, 0.f, kFastestDragModel);
    wheelModel->rotate({wheelRotation_ * frame, 0, 0});
  }
}

}  // namespace cc
