/*
 * Works a drag car's throttle and handbrake by the stage of the race and gives some opponents a
 * single boost. The handbrake is held in the burnout and let go for the race, where gas() sets a
 * fixed throttle until the first shift and a climbing one afterwards. Separately, ForceApplier
 * adds a fading push while the car is in gear 0.
 */
#include "modes/drag/auto_race.h"

#include "core/car/car_controller.h"
#include "modes/drag/drag_progress.h"
#include "modes/drag_race.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/random.h"

namespace cc {
namespace {

constexpr float kOpponentLaunchGas = 0.4f;
// How fast the throttle opens again after a shift, per second.
constexpr float kGasRateByGear[] = {0.375f, 0.105f, 0.125f, 0.175f, 0.275f, 0.375f};
constexpr float kBoostingGasRate = 1.15f;
constexpr float kWheelieSeconds = 4;
constexpr float kShovesPerSecond = 40;
constexpr float kShoveFadeRate = 0.5f;

}  // namespace

AutoRace::AutoRace() {
  // The delayed calls are made by name, so each name used with invoke needs its entry here.
  registerCall("applyBoostEnemy", &AutoRace::applyBoostEnemy);
  registerCall("ChangeToOrgCOM", &AutoRace::ChangeToOrgCOM);
}

void AutoRace::Start() {
  const bool seasoned = drag::category() == drag::Category::Career && drag::careerLevel() > kLastGentleLevel;
  isEnemy = !rc->isPlayer() && (seasoned || drag::isLongStrip());
}

void AutoRace::Update() {
  if (rc->currentGear > 0) FirstGearShifted = true;
  if (DragRace::RaceStarted == DragRace::kBurnout) rc->handbrakeInput = 1;
  if (DragRace::RaceStarted != DragRace::kRacing) return;

  rc->handbrakeInput = 0;
  rc->gasInput = gas();
  // The draw is repeated in each racing frame until it succeeds, so it only puts off the planning;
  // clearing isEnemy then keeps it to one boost.
  if (isEnemy && Random::range(1, 4) > 1) {
    invoke("applyBoostEnemy", float(Random::range(5, 9)));
    isEnemy = false;
  }
}

float AutoRace::gas() const {
  // The 0 is written back to gasInput, so the throttle climbs from nothing after each shift.
  if (rc->changingGear) return 0;
  if (!FirstGearShifted) return rc->isPlayer() ? kPlayerLaunchGas : kOpponentLaunchGas;
  // Gears beyond the table use its last rate: gear 7 reads entry 5.
  const int gear = std::min(rc->currentGear, int(std::size(kGasRateByGear)) - 1);
  const float rate = rc->boostInput > 1 ? kBoostingGasRate : at(kGasRateByGear, gear);
  return approach(rc->gasInput, 1.f, rate * Time::deltaTime());
}

void AutoRace::applyBoostEnemy() { rc->boostInput = rc->NoS > 1 ? WVB_CarControllerV3::kFullBoost : 1; }

void AutoRace::ChangeToWheelieCOM() {
  if (!Wheeliecar) return;
  rc->COM = WheelieCOM;
  invoke("ChangeToOrgCOM", kWheelieSeconds);
}

void AutoRace::ChangeToOrgCOM() { rc->COM = OrgCOM; }

// By time, not by frame: frames go on during a pause or a hint, and slow phones have fewer of them.
void ForceApplier::Update() {
  if (DragRace::RaceStarted != DragRace::kRacing || v3->currentGear != 0) return;
  force = approach(force, 0.f, kShoveFadeRate * Time::deltaTime());
  // A force of 0.5 adds 0.5 m/s in a frame of 1/40 second and 1 m/s in one of 1/20, so the push
  // per second stays alike.
  rig->addForce(kForward * (force * kShovesPerSecond * Time::deltaTime()), ForceMode::VelocityChange);
}

}  // namespace cc
