/*
 * Tunes and dresses a race car at the start, then reacts to events while it runs. Start puts the
 * upgrades and the top speed into the car controller, and gives the player's car its saved looks.
 * After that the player's car follows the ghost, shield and pit stop events, while a racer follows
 * the events of its race and can gain extra top speed from them. Ghost and shield are drawn
 * through looks(), which reads worn_, so a change of body in wearBody redirects them too.
 */
#include "world/car_modifier.h"

#include "core/car/car_controller.h"
#include "core/car/car_damage.h"
#include "core/car/wheel.h"
#include "core/game_mode.h"
#include "core/options_handler.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "garage/car_save_keys.h"
#include "garage/car_table.h"
#include "garage/check_point.h"
#include "garage/saved_looks.h"

namespace cc {
namespace {

constexpr float kRacerHandicap = 30;  // km/h below the player's top speed
constexpr float kRaceBonus = 20;
constexpr float kBlinkSeconds = 2;
constexpr float kBlinkRate = 75;
constexpr float kWheelieSeconds = 10;
constexpr int kFirstTries = 3;

// These numbers pick the saved level through CarSaveKeys, so a new order would read one upgrade's
// level for another.
enum Track { kTorqueTrack, kSpeedTrack, kHandlingTrack, kBrakesTrack };

// A level that the car does not have leaves the value as it was.
void upgrade(float& value, const CarSpec::Levels& levels, int level) {
  // Levels count from 1 and the array from 0, so level 3 takes levels[2].
  if (level >= 1 && level <= kUpgradeLevels) value = levels[level - 1];
}

// Counts a power-up's look down, and answers whether it shows in this frame.
bool showsThisFrame(float& secondsLeft) {
  // The countdown steers only the look. The power-up itself ends with its Off event, which clears
  // the flag that Update checks.
  secondsLeft -= Time::deltaTime();
  const bool blinking = secondsLeft < kBlinkSeconds && saved::FirstTimrPickUp.get() != 0;
  // pingPong swings up and back once in 2/75 of a second, and the look shows during the upper
  // half. While the saved flag is 0 there is no blinking.
  return !blinking || pingPong(Time::timeSinceSceneLoad() * kBlinkRate, 1) > 0.5f;
}

}  // namespace

void BodyEffects::fitTo(WVB_CarControllerV3& car) const {
  const auto spinner = [&](CarLooks::WheelPlace place) { return looks.wheels[place].spinner; };
  car.FrontLeftWheelCollider->wheelModel = car.FrontLeftWheelTransform = spinner(CarLooks::kFrontLeft);
  car.FrontRightWheelCollider->wheelModel = car.FrontRightWheelTransform = spinner(CarLooks::kFrontRight);
  car.RearLeftWheelCollider->wheelModel = car.RearLeftWheelTransform = spinner(CarLooks::kRearLeft);
  car.RearRightWheelCollider->wheelModel = car.RearRightWheelTransform = spinner(CarLooks::kRearRight);
  // Replaces the whole list, so crashes no longer dent the body worn before.
  if (car.damage) car.damage->deformableMeshFilters = {looks.body};
}

void CarModifier::OnEnable() {
  if (isAI) {
    listen(QJ_OptionsHandler::OnRaceAccept, &CarModifier::OnRaceAccept);
    listen(QJ_OptionsHandler::OnRaceStart, &CarModifier::OnRaceStart);
    listen(QJ_OptionsHandler::OnRaceEnd, &CarModifier::OnRaceEnd);
    return;
  }
  listen(QJ_PlayerHandler::OnGhostPicked, &CarModifier::OnGhostPicked);
  listen(QJ_PlayerHandler::OnGhostOff, &CarModifier::OnGhostOff);
  listen(QJ_PlayerHandler::OnShieldPicked, &CarModifier::OnShieldPicked);
  listen(QJ_PlayerHandler::OnShieldOff, &CarModifier::OnShieldOff);
  listen(CheckPoint::checkpointstart, &CarModifier::prepareTryBodies);
}

void CarModifier::Start() {
  applyUpgrades();
  SetSpeed();
  if (isAI) return;
  dressAsSaved(looks(), garageIndex);
  if (saved::GarageCarSelect_Tutorial.get() == 1) saved::GarageCarSelect_Tutorial.set(0);
}

// A racer has no saved upgrades of its own, so it drives at level 1.
void CarModifier::applyUpgrades() {
  const CarSpec& spec = at(carTable().cars, garageIndex);
  const auto level = [&](int track) { return isAI ? 1 : CarSaveKeys(garageIndex).level(track).get(1); };
  upgrade(thisCarController->engineTorque, spec.engineTorque, level(kTorqueTrack));
  upgrade(thisCarController->highspeedsteerAngle, spec.steerAngle, level(kHandlingTrack));
  upgrade(thisCarController->brakeTorque, spec.brakeTorque, level(kBrakesTrack));
}

void CarModifier::SetSpeed() {
  // A racer's top speed comes from the selected car and its saved speed level, not from the
  // racer's own garageIndex. Where that level gives 200, the racer gets 170.
  const int index = isAI ? selectedCarIndex() : garageIndex;
  const CarSpec& spec = at(carTable().cars, index);
  // The handicap is taken off a copy, because the table's own speeds serve later calls too.
  CarSpec::Levels speeds = spec.topSpeed;
  if (isAI) {
    carName = spec.name;
    for (float& speed : speeds) speed -= kRacerHandicap;
  }
  upgrade(thisCarController->maxspeed, speeds, CarSaveKeys(index).level(kSpeedTrack).get(1));
}

void CarModifier::SetCarColor(float r, float g, float b, float a) { setPaint(originalBody->looks, {r, g, b, a}); }

void CarModifier::SaveColor(float r, float g, float b, float a) { savePaint(originalBody->garageIndex, {r, g, b, a}); }

void CarModifier::ApplyWheelieEffect() {
  thisCarController->COM = WheelieCOM;
  after(kWheelieSeconds, [this] { thisCarController->COM = OrgCOM; });
}

void CarModifier::Update() {
  if (isGhost) setGhost(looks(), showsThisFrame(ghostTimer));
  if (isShield) setShield(looks(), showsThisFrame(shieldTimer));
}

void CarModifier::OnGhostPicked() {
  isGhost = true;
  ghostTimer = QJ_PlayerHandler::kPowerUpSeconds;
  setGhost(looks(), true);
}

void CarModifier::OnGhostOff() {
  isGhost = false;
  setGhost(looks(), false);
}

void CarModifier::OnShieldPicked() {
  isShield = true;
  shieldTimer = QJ_PlayerHandler::kPowerUpSeconds;
  setShield(looks(), true);
}

void CarModifier::OnShieldOff() {
  isShield = false;
  setShield(looks(), false);
}

void CarModifier::prepareTryBodies() {
  // The bodies are built at the first pit stop and kept for the later ones.
  if (!playerCarsTemp.empty()) return;
  for (int index = 0; index < kGarageCars; ++index) {
    // The car's own body takes its place in the list instead of being built again, so that a
    // position in playerCarsTemp equals the garage index. wearBody relies on this.
    if (index == originalBody->garageIndex) {
      playerCarsTemp.push_back(originalBody);
      continue;
    }
    assemble([&] {
      playerCarsTemp.push_back(buildBody(index));
      playerCarsTemp.back()->object()->setActive(false);
    });
    dressAsSaved(playerCarsTemp.back()->looks, index);
    // Only a car without an entry gets the three tries, so tries already used up stay used.
    CarSaveKeys(index).tries().setIfAbsent(kFirstTries);
  }
}

void CarModifier::wearBody(int index) {
  // The old body must lose its ghost, shield and smoke before worn_ changes, since looks() then
  // means the new body. If a power-up is still running, the next Update draws it on the new one.
  setGhost(looks(), false);
  setShield(looks(), false);
  worn_->smokeParticle->setActive(false);
  worn_ = at(playerCarsTemp, index);
  // SetSpeed reads this index for the player's car, but maxspeed keeps its value until SetSpeed is
  // called again.
  garageIndex = index;
  carName = worn_->carName;
  worn_->fitTo(*thisCarController);
  if (const Ref<QJ_PlayerHandler> player = get<QJ_PlayerHandler>()) {
    player->CutSceneCar = worn_->cutSceneCar;
    player->smokeParticle = worn_->smokeParticle;
    player->hoodCamera->setLocalPosition(worn_->object()->localPosition() + looks().bonnetView);
  }
}

// The event names one racer but reaches each listening car, so the flag is only ever raised here;
// another racer's event must not clear it.
void CarModifier::OnRaceAccept(Ref<Object> racer) { raceAccept = raceAccept || racer == object(); }

void CarModifier::OnRaceStart(Ref<Object> racer) { raceStart = raceStart || racer == object(); }

void CarModifier::OnRaceEnd() {
  // The event names no racer, so a car whose own race had not started ignores it.
  if (!std::exchange(raceStart, false)) return;
  // Cleared in case the car never reached top gear, or the bonus would still be added after the
  // race.
  raceAccept = false;
  if (std::exchange(RaceOnce, false)) thisCarController->maxspeed -= kRaceBonus;
}

void CarModifier::FixedUpdate() {
  // The bonus waits for top gear and is added once: 170 becomes 190, and OnRaceEnd takes the same
  // 20 off again.
  if (raceAccept && !RaceOnce && thisCarController->inTopGear()) {
    thisCarController->maxspeed += kRaceBonus;
    RaceOnce = true;
    raceAccept = false;
  }
}

}  // namespace cc
