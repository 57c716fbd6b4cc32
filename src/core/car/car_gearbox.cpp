// The gear tables, the gearbox and the clutch.

#include "core/car/car_controller.h"
#include "core/car/car_settings.h"
#include "core/car/wheel.h"
#include "platform/base/log.h"

namespace cc {
namespace {

constexpr float kGearHeadroom = 1.1f;    // a gear's top speed over its up-shift speed
constexpr float kDownShiftShare = 0.8f;  // of the up-shift speed of the gear below
constexpr float kDownShiftSeconds = 0.01f;
constexpr float kFirstGearOverrun = 25;  // km/h
constexpr float kClutchRate = 5;

}  // namespace

// Sizes and fills the speed tables, which the gearbox, the clutch and the torque curves index by
// gear.
void WVB_CarControllerV3::buildGearTables() {
  if (totalGears <= 0) {
    logging::error("You are trying to set your vehicle gear to 0 or below! Why you trying to do this");
    totalGears = 1;
  }
  // Taken before the resize, because new entries must be filled even when the early return below
  // would apply.
  const bool resized = std::ssize(maxSpeedForGear) != totalGears;
  maxSpeedForGear.resize(totalGears);
  targetSpeedForGear.resize(totalGears - 1);
  currentGear = std::clamp(currentGear, 0, totalGears - 1);
  if (dragrace && boostInput > kBoostRequest && NoS > kEmptyNos && !resized) return;

  for (int gear = 0; gear < totalGears; ++gear) {
    // With 5 gears and a maxspeed of 200, gear 0 shifts at 40 and tops out at 44. The last gear
    // has no up-shift, so targetSpeedForGear is one entry shorter, and empty for a single gear.
    const float shiftSpeed = float(gear + 1) / float(totalGears) * maxspeed;
    maxSpeedForGear[gear] = shiftSpeed * kGearHeadroom;
    if (autoGenerateTargetSpeedsForChangingGear && gear < totalGears - 1) targetSpeedForGear[gear] = shiftSpeed;
  }
  if (autoGenerateGearCurves && (maxspeed != orgMaxSpeed || resized)) buildTorqueCurves();
}

void WVB_CarControllerV3::buildTorqueCurves() {
  const float gears = float(totalGears);
  // The assignment drops the old curves, so that index and gear agree as the rest are appended. At
  // 200 and 5 gears the first curve is whole up to 40 and reaches 0 at 60.
  engineTorqueCurve = {
      {{{0, 1}, {maxspeed / gears, 1}, {(maxspeed - kFirstGearOverrun) / gears + kFirstGearOverrun, 0}}}};
  for (int gear = 1; gear < totalGears; ++gear) {
    const float share = float(gear) / gears;
    const float top = maxSpeedForGear[gear];
    // For gear 1 of that car the points are (0, 0.15), (40, 0.85), (88, 0.1) and (176, -3).
    engineTorqueCurve.push_back({{{0, 0.25f * (1 - float(gear + 1) / gears)},
                                  {share * maxspeed, 1 - 0.75f * share},
                                  {top, 0.1f},
                                  {2 * top, -3}}});
  }
  orgMaxSpeed = maxspeed;
}

void WVB_CarControllerV3::runGearbox() {
  if (!automaticGear || changingGear) return;
  const bool reversing = direction == -1;
  const float forward = forwardVelocity();
  const bool picksDirection = !AIController && !semiAutomaticGear;
  // Reverse is tried before the speed-based shifts and needs a nearly stopped car, a hard brake
  // and the leave that runEngine gives through canGoReverseNow.
  if (picksDirection && !reversing && brakeInput > 0.9f && forward < 1 && canGoReverseNow) {
    startRoutine(ChangingGear(kReverseGear));
  } else if (picksDirection && reversing && brakeInput < 0.1f && forward > -1) {
    startRoutine(ChangingGear(0));
  } else if (!inTopGear() && speed >= targetSpeedForGear[currentGear] &&
             FrontLeftWheelCollider->wheelCollider->rpm() > 0 && !(semiAutomaticGear && reversing)) {
    startRoutine(ChangingGear(currentGear + 1));
  } else if (currentGear >= 1 && speed < kDownShiftShare * targetSpeedForGear[currentGear - 1] && !reversing) {
    // The 0.8 keeps the box from hunting: a shift up at 40 is undone only below 32.
    startRoutine(ChangingGear(currentGear - 1));
  }
}

Routine WVB_CarControllerV3::ChangingGear(int gear) {
  changingGear = true;
  // Compared before the wait, while currentGear is still the old gear. Going from reverse to gear
  // 0 is not upward, so it is quick and silent.
  const bool upward = gear > currentGear;
  if (upward) {
    const WVB_Settings& settings = WVB_Settings::Instance();
    playOneOf(settings.gearShiftingClips, {.name = "Gear Shifting AudioSource",
                                           .minDistance = 20,
                                           .maxDistance = 50,
                                           .volume = settings.maxGearShiftingSoundVolume});
  }
  co_await Seconds(upward ? gearShiftingDelay : kDownShiftSeconds);

  direction = gear <= kReverseGear ? -1 : 1;
  // Reverse is clamped to gear 0 and shares its tables; direction alone tells the two apart.
  currentGear = std::clamp(gear, 0, totalGears - 1);
  reqRpm = shiftRpmFor(currentGear);
  changingGear = false;
}

float WVB_CarControllerV3::shiftRpmFor(int gear) const {
  struct Mark {
    float ofRedLine, extra;
  };
  static constexpr Mark kMarks[] = {{0.75f, 0}, {0.875f, 0}, {0.9f, 300}, {0.9f, 350}, {0.9f, 375}};
  // With a red line of 7000, gear 2 gives 0.9 * 7000 + 300 = 6600. Gears past the table keep the
  // last reqRpm.
  return gear < std::ssize(kMarks) ? kMarks[gear].ofRedLine * maxEngineRPM + kMarks[gear].extra : reqRpm;
}

float WVB_CarControllerV3::rearWheelSpeed() const {
  return (RearLeftWheelCollider->wheelRPMToSpeed + RearRightWheelCollider->wheelRPMToSpeed) / 2;
}

void WVB_CarControllerV3::runClutch() {
  idleInput = engineRunning ? 1 - clamp01(engineRPM / minEngineRPM) : 0;
  // Whole up to two thirds of minimumSpeed, then fading: for 30 it is 1 at 20, 0.5 at 25 and 0 at
  // 30.
  minGasInput = engineRunning && minimumSpeed > 0 ? clamp01(3 - 3 * clamp01(speed / minimumSpeed)) : 0;

  float target = changingGear ? 1 : 0;
  if (currentGear == 0) {
    const float firstShift = targetSpeedForGear.empty() ? maxspeed : targetSpeedForGear[0];
    const float slipping = approach(clutchInertia, 0.f, rearWheelSpeed() / std::max(firstShift, 1.f));
    // Gas draws the clutch from fully open toward the slipping value: half gas with a slip of 0.2
    // gives 0.6.
    target = useClutchMarginAtFirstGear && launched < 0.25f ? 1 : approach(1.f, slipping, _gasInput());
  }
  const bool heldOpen = cutGas || handbrakeInput >= 0.1f || NGear;
  // Opening is immediate, while any other change is eased.
  clutchInput = heldOpen ? 1 : clamp01(approach(clutchInput, target, kClutchRate * Time::deltaTime()));
}

}  // namespace cc
