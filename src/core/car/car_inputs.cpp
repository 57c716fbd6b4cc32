// What the driver asks of the car, and what the car makes of it.

#include "core/car/car_controller.h"
#include "core/car/car_settings.h"
#include "core/saved_keys.h"
#include "world/road_pooling.h"

namespace cc {
namespace {

constexpr float kYawOfMostCorrection = 30;
constexpr float kMostCorrection = 2;

}  // namespace

float WVB_CarControllerV3::_gasInput() const {
  if (fuelInput <= 0.25f || cutGas) return 0;
  if (changingGear) return shiftsItself() ? 1 : 0;
  // In reverse the pedals swap for a car that shifts itself: the brake pedal drives and, in
  // _brakeInput, the gas pedal brakes.
  return clamp01((shiftsItself() && direction != 1 ? brakeInput : gasInput) + minGasInput);
}

float WVB_CarControllerV3::_brakeInput() const {
  // No braking at or below minimumSpeed, where the gas from minGasInput would otherwise work
  // against it.
  if (speed <= minimumSpeed || (shiftsItself() && cutGas)) return 0;
  return clamp01(shiftsItself() && direction != 1 ? gasInput : brakeInput);
}

float WVB_CarControllerV3::_boostInput() const {
  // The resting value is 1, not 0, as in readKeyboard and restNos.
  return useNOS && NoS > kEmptyNos && _gasInput() >= 0.5f ? boostInput : 1;
}

void WVB_CarControllerV3::GetControllerType() {
  WVB_Settings& settings = WVB_Settings::Instance();
  if (settings.controllerType != WVB_Settings::ControllerType::Mobile) return;
  // Written to the settings that all cars share, not to this car alone.
  settings.useAccelerometerForSteering = saved::ControllerType.get() == 0;
}

void WVB_CarControllerV3::readInputs() {
  if (WVB_Settings::Instance().controllerType == WVB_Settings::ControllerType::Keyboard) readKeyboard();
  // Comes after the keyboard, which would otherwise overwrite it.
  if (permanentGas) gasInput = 1;
  if (!onHighway()) return;
  const float x = object()->position().x;
  // Past either edge only steering back toward the middle gets through.
  if (x > roadPooling->roadWidth) steerInput = std::clamp(steerInput, -1.f, 0.f);
  if (x < -roadPooling->roadWidth) steerInput = clamp01(steerInput);
}

void WVB_CarControllerV3::readKeyboard() {
  const WVB_Settings& keys = WVB_Settings::Instance();
  const float pedals = input::axis(keys.verticalInput);
  // One axis feeds both pedals, so they are never pressed together: -0.4 gives no gas and 0.4 of
  // brake.
  gasInput = clamp01(pedals);
  brakeInput = clamp01(-pedals);
  steerInput = input::axis(keys.horizontalInput);
  handbrakeInput = input::keyHeld(keys.handbrakeKB) ? 1 : 0;
  boostInput = input::keyHeld(keys.boostKB) ? kFullBoost : 1;

  if (input::keyPressed(keys.lowBeamHeadlightsKB)) lowBeamHeadLightsOn = !lowBeamHeadLightsOn;
  highBeamHeadLightsOn = input::keyHeld(keys.highBeamHeadlightsKB);
  if (input::keyPressed(keys.startEngineKB)) KillOrStartEngine();
  for (const auto& [key, side] :
       {std::pair(keys.leftIndicatorKB, IndicatorsOn::Left), std::pair(keys.rightIndicatorKB, IndicatorsOn::Right)}) {
    // A second press of the same side switches it off; a press of the other side switches over
    // directly.
    if (input::keyPressed(key)) indicatorsOn = indicatorsOn == side ? IndicatorsOn::Off : side;
  }
  readGearKeys();
}

void WVB_CarControllerV3::readGearKeys() {
  const WVB_Settings& keys = WVB_Settings::Instance();
  // Read before the return, so that it also works with automatic gears; runClutch then holds the
  // clutch open.
  NGear = input::keyHeld(keys.NGear);
  if (automaticGear || changingGear) return;
  if (input::keyPressed(keys.shiftGearUp) && !inTopGear()) {
    // From reverse, shifting up leads to gear 0 rather than to the next gear.
    startRoutine(ChangingGear(direction == 1 ? currentGear + 1 : 0));
  } else if (input::keyPressed(keys.shiftGearDown)) {
    startRoutine(ChangingGear(currentGear - 1));
  }
}

// Steers against the car's angle to the road, so that it straightens by itself. Only the yaw counts, or the slope of a
// ramp would steer the car off it.
void WVB_CarControllerV3::QJVariables() {
  // Wrapped to the short way round, so 350 degrees counts as -10. That is a third of 30, which
  // makes verticalAngle 2/3, with the sign opposite to the yaw.
  const float yaw = deltaAngle(0, object()->eulerAngles().y);
  const float askew = clamp01(angleBetween(angleAxis(yaw, kUp), kNoRotation) / kYawOfMostCorrection);
  verticalAngle = kMostCorrection * std::copysign(askew, -yaw);
}

void WVB_CarControllerV3::adjustSensitivity() {
  // Also keeps the division below from dividing by 0.
  if (speed <= 0) return;
  const float allowance = 3 / speed;
  const float corrected = _steerInput();
  if (std::abs(steerInput) > std::abs(corrected) && std::abs(verticalAngle) > allowance) {
    // At 60 km/h the allowance is 0.05, so an input of 0.8 with a corrected value of 0.3 is cut to
    // 0.35.
    steerInput = corrected + std::copysign(allowance, steerInput - corrected);
  }
}

}  // namespace cc
