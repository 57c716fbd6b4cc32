// What the player's car drives through: pick-ups, the helicopter's traps, and traffic during a fire boost.

#include "core/car/car_controller.h"
#include "core/device_tier.h"
#include "core/options_handler.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "core/vantor_properties.h"
#include "garage/check_point.h"
#include "modes/helicopter.h"
#include "modes/violation_lane.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/random.h"
#include "world/object_shake.h"
#include "world/traffic_car.h"

namespace cc {
namespace {

constexpr float kFirstFireBoostSeconds = 7.5f;
constexpr float kFirstCoverSeconds = 5;  // a newcomer's ghost and shield
constexpr float kSmashTimeScale = 0.1f;
constexpr float kSmashSeconds = 0.2f;
constexpr float kLastBoostSeconds = 2;

// While the saved FirstTimrPickUp is 0 the caller's shorter time applies, so a fire boost lasts
// 7.5 seconds and not 15.
float powerUpSeconds(float forNewcomer) {
  return saved::FirstTimrPickUp.get() == 0 ? forNewcomer : QJ_PlayerHandler::kPowerUpSeconds;
}

// The stats take in this car before stillToCollect is asked, so the answer can already reflect the
// hit itself.
void countForCrashLevel(QJ_TrafficCar& car) {
  CrashStats& stats = *CrashStats::instance;
  if (stats.crash) stats.crash->play();
  stats.UpdateStats(car.carType);
  if (!stats.stillToCollect(car.carType)) car.DestructablePowerOff();
}

}  // namespace

// Inside a check point nothing is collected or smashed. Elsewhere pick-ups are tried first, by
// name, then the helicopter's traps by tag, then traffic by layer, which a ghost drives through
// untouched.
void QJ_PlayerHandler::OnTriggerEnter(Ref<Collider> other) {
  if (CheckPoint::insideCheckPoint) {
    // The exchange sets the flag as it tests it, so each ghost is reported at most once.
    // AutoGhostOff clears it for the next one.
    if (ghostOn && !std::exchange(GhostEventCheck, true)) analytics::send("GhostUsed_v1292");
    return;
  }
  if (!other->enabled()) return;

  const Ref<Object> met = other->object();
  if (collect(met)) {
    other->setEnabled(false);  // it lasts until the frame ends, and counts once
    // Comes after collect has raised the event, so listeners were given an object that still
    // existed.
    destroy(met->parent());
  } else if (met->tag() == tags::kHeliLane) {
    violateLane(met);
  } else if (met->tag() == tags::kJammer) {
    hitByJammer();
  } else if (QJ_VantorProperties::Instance().isTrafficLayer(met->layer) && !ghostOn) {
    smash(met);
  }
}

void QJ_PlayerHandler::OnTriggerStay(Ref<Collider> other) {
  if (other->object()->name == kHeliCircleName) HeliStayBool = true;
}

void QJ_PlayerHandler::OnTriggerExit(Ref<Collider> other) {
  if (!other) return;
  if (other->object()->name == kHeliCircleName) HeliStayBool = false;
  // It is leaving this trigger, not entering it, that marks the pit lane as closed.
  if (other->object()->tag() == tags::kLaneClosed) CheckPoint::pitLaneClosed = true;
}

// Whether it was a pick-up.
bool QJ_PlayerHandler::collect(Ref<Object> met) {
  using Self = QJ_PlayerHandler;
  // One row per pick-up. A null apply means that the event's listeners do all the work; a null
  // event means that apply raises its own.
  struct Effect {
    std::string_view name;
    void (Self::*apply)(Ref<Object>);
    const PickEvent* event;
  };
  static const Effect kEffects[] = {
      {pickUp::kGoldCoin, nullptr, &OnGoldCoinPicked},
      {pickUp::kSilverCoin, nullptr, &OnSilverCoinPicked},
      {pickUp::kCard, nullptr, &OnCardPicked},
      {pickUp::kFuel, nullptr, &OnFuelPicked},
      {pickUp::kHealth, nullptr, &OnHealthPicked},
      {pickUp::kMagicBox, nullptr, &OnMagicBoxPick},
      {pickUp::kWordHunt, nullptr, &OnWordHuntPick},
      {pickUp::kSeasonHunt, &Self::pickSeasonItem, &OnSeasonHuntPick},
      {pickUp::kBooster, &Self::pickNos, &OnBoosterActivated},
      {pickUp::kGoldenBooster, &Self::pickGoldenNos, &OnGBoosterActivated},
      {pickUp::kFireBoost, &Self::pickFireBoost, &OnFireBoostPicked},
      {pickUp::kGhost, &Self::pickGhost, &OnGhostPicked},
      {pickUp::kShield, &Self::pickShield, &OnShieldPicked},
      {pickUp::kMagnet, &Self::pickMagnet, &OnMagnetPick},
      {pickUp::kSurprise, &Self::pickSurprise, nullptr},
  };
  const auto effect = std::ranges::find(kEffects, met->name, &Effect::name);
  // An unknown name is no error: it sends OnTriggerEnter on to the tag and layer tests.
  if (effect == std::end(kEffects)) return false;
  // The effect goes before the event, so listeners find the new state, such as the seconds of the
  // power-up, already set.
  if (effect->apply) (this->*effect->apply)(met);
  if (effect->event) effect->event->raise(met);
  return true;
}

void QJ_PlayerHandler::pickSeasonItem(Ref<Object>) { saved::SeasonHunt.add(1); }

void QJ_PlayerHandler::pickNos(Ref<Object>) { carController->NosPick(); }

void QJ_PlayerHandler::pickGoldenNos(Ref<Object>) {
  GoldenNOS = true;
  carController->GNosPick();
}

void QJ_PlayerHandler::pickFireBoost(Ref<Object>) {
  // Has to be set before AutoFireBoostOn, which copies it into fireBoosterTime. The same value
  // then times the end.
  WaitForFireBoost = powerUpSeconds(kFirstFireBoostSeconds);
  AutoFireBoostOn();
  invoke("AutoFireBoostOff", WaitForFireBoost);
}

void QJ_PlayerHandler::pickGhost(Ref<Object>) {
  ghostOn = true;
  waitForGhost = powerUpSeconds(kFirstCoverSeconds);
  invoke("AutoGhostOff", waitForGhost);
}

void QJ_PlayerHandler::pickShield(Ref<Object>) {
  shieldOn = true;
  waitForShield = powerUpSeconds(kFirstCoverSeconds);
  invoke("AutoShieldOff", waitForShield);
}

void QJ_PlayerHandler::pickMagnet(Ref<Object>) {
  magnetPicked = true;
  // The magnet has its own time, 7 seconds by default, and newcomers get no shorter one.
  invoke("AutoMagnetOff", WaitForMagnet);
}

void QJ_PlayerHandler::pickSurprise(Ref<Object> met) {
  // The + 1 brings kSurpriseMagnet into the draw, because the upper bound itself is left out: the
  // kinds are 1, 2 and 3.
  const int kind = Random::range(int(kSurpriseFireBoost), kSurpriseMagnet + 1);
  const PickEvent* granted = &OnFireBoostPicked;
  if (kind == kSurpriseMagnet) {
    pickMagnet(met);
    granted = &OnMagnetPick;
  } else if (kind == kSurpriseNos) {
    pickNos(met);
    granted = &OnBoosterActivated;
  } else {
    // Uses WaitForFireBoost as it stands, by default 15, without the newcomer's cut that
    // pickFireBoost makes.
    AutoFireBoostOn();
    invoke("AutoFireBoostOff", WaitForFireBoost);
  }
  // Listeners hear of the surprise first and then of what it granted, as if that had been picked
  // up directly.
  OnSurprisePick.raise(met, kind);
  granted->raise(met);
}

void QJ_PlayerHandler::violateLane(Ref<Object> lane) {
  heliViolation.raise();
  if (HeliScript::instance) HeliScript::instance->ShowHeliInScene = true;
  lane->getInParent<ViolationLane>()->CarCollided();
  Camera::main()->get<ObjectShake1>()->Shake();
  startShake(0.2f);
}

void QJ_PlayerHandler::hitByJammer() {
  // A car that waits for a revive, or a run that is ending, cannot be crashed a second time.
  if (isRevive || runEnded()) return;
  jammerHitDone.raise();
  HeliJammerCrash = true;
  freezeCrashed();
  analytics::send("JammerHitFail_v1292");
}

void QJ_PlayerHandler::smash(Ref<Object> met) {
  Time::setTimeScale(kSmashTimeScale);
  // The physics step shrinks with the time scale, so there are as many steps per real second as
  // before. With a step of 0.02 left alone, bodies would move only every 0.2 real seconds and the
  // slow motion would jerk.
  Time::setFixedStep(defaultPhysicsStep() * kSmashTimeScale);
  invoke("SetTimeScale", kSmashSeconds);
  OnWreck.raise(met, fireBoosterTime > kLastBoostSeconds);

  const Ref<QJ_TrafficCar> car = met->getInParent<QJ_TrafficCar>();
  // The car is null when the collider has no QJ_TrafficCar above it; such a hit still slows time
  // but counts for nothing.
  if (car && CrashStats::instance && saved::crashScene.get() == 1) countForCrashLevel(*car);
}

void QJ_PlayerHandler::SetTimeScale() {
  QJ_OptionsHandler::instance->endSlowMotion();
  // Belongs with the end of the slow motion: at full speed the tenth of a step would cost ten
  // times the physics work.
  Time::setFixedStep(defaultPhysicsStep());
  OnWreckOff.raise();
}

// Starts the boost but does not schedule its end. Both callers in the pick-up code invoke
// AutoFireBoostOff themselves, after the same number of seconds.
void QJ_PlayerHandler::AutoFireBoostOn() {
  FireBoostOn = true;
  fireBoosterTime = WaitForFireBoost;
  FireBoostParticles->setActive(true);
}

void QJ_PlayerHandler::AutoFireBoostOff() {
  fireBoosterTime = 0;
  // Listeners run while FireBoostOn is still true but the time left is already 0.
  OnFireBoostOff.raise();
  FireBoostOn = false;
  FireBoostParticles->setActive(false);
  // Back to the full time, so that a newcomer's shorter one does not carry over to a later boost.
  WaitForFireBoost = kPowerUpSeconds;
}

void QJ_PlayerHandler::AutoGhostOff() {
  OnGhostOff.raise();
  ghostOn = GhostEventCheck = false;
  waitForGhost = kPowerUpSeconds;
}

void QJ_PlayerHandler::AutoShieldOff() {
  OnShieldOff.raise();
  shieldOn = SheildEventCheck = false;
  waitForShield = kPowerUpSeconds;
}

void QJ_PlayerHandler::AutoMagnetOff() {
  OnMagnetOff.raise();
  magnetPicked = false;
}

}  // namespace cc
