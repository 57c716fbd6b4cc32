// From the roll to the line until the cars are away.

#include "core/car/car_controller.h"
#include "core/game_play_handler.h"
#include "core/mobile_buttons.h"
#include "core/smooth_follow.h"
#include "modes/drag/auto_race.h"
#include "modes/drag/drag_effects.h"
#include "modes/drag/drag_progress.h"
#include "modes/drag_race.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/scene/noise.h"
#include "platform/scene/random.h"
#include "platform/tween/tween_animation.h"
#include "world/grab_pass.h"
#include "world/object_shake.h"

namespace cc {
namespace {

// The roll-in by z: gas up to 127, coasting beyond it, the black-out past 128.75 and the stop at
// kStartLineZ, 130. The marks must keep this order.
constexpr float kRollingGas = 0.2f;
constexpr float kCoastFromZ = 127;
constexpr float kBlackOutFromZ = 128.75f;

// Wheel spin, in degrees per second, and its changes in one second.
constexpr float kFullSpin = 1000;
constexpr float kSmokingSpin = 250;
// From rest the wheels reach full spin in two thirds of a second. With the throttle shut the
// player's stop again in 0.625 seconds and the opponent's in about 0.83.
constexpr float kSpinUp = 1500;
constexpr float kPlayerSpinDown = 1600;
constexpr float kOpponentSpinDown = 1200;
constexpr float kRacingSpinDown = 250;

constexpr float kSquealVolume = 0.7f;
constexpr float kOpponentBlipDelay = 0.75f;
constexpr float kPlayerBlipSeconds = 2.1f;
constexpr float kFirstShiftMark = 0.825f;  // of the red line
constexpr float kRacingShake = 0.01f;
constexpr float kPerfectStartBoost = 1.5f;
constexpr float kPerfectStartNos = 100;
constexpr float kProvokingLead = 15;

// The rate is a change per second, scaled by the frame's length so that the pace does not hang on
// the frame rate.
void ease(float& value, float target, float rate) { value = approach(value, target, rate * Time::deltaTime()); }

}  // namespace

// Updates the spin first, because the smoke and the turning of the tyres both use the new value.
// The clamp stops a slowing wheel at 0 instead of letting it turn backwards. The squeal fades
// twice as fast as it rises.
void DragRace::Burnout::run(float slowing) {
  currentSpeed = std::clamp(currentSpeed + (throttle ? kSpinUp : -slowing) * Time::deltaTime(), 0.f, kFullSpin);
  ease(SlipSound->volume, throttle ? kSquealVolume : 0, throttle ? 1 : 2);
  setSmoking(currentSpeed > 0);
  turnTyres();
}

void DragRace::Burnout::turnTyres() const {
  for (const Ref<Object>& tyre : tyres) tyre->rotate({currentSpeed * Time::deltaTime(), 0, 0});
}

void DragRace::Burnout::setSmoking(bool smoking) const {
  for (const Ref<ParticleSystem>& cloud : smoke) smoking ? cloud->play() : cloud->stop();
}

void DragRace::rollIn() {
  const float z = PlayerCar->object()->position().z;
  if (z >= kStartLineZ) return lineUp();
  PlayerCar->gasInput = enemCar->gasInput = z < kCoastFromZ ? kRollingGas : 0;
  if (z > kBlackOutFromZ) blackOutScreen->setActive(true);
}

// Runs once a race, since leaving kRollingIn stops LateUpdate from calling rollIn. Both cars are
// set on the same z and stopped dead, so a difference in the roll gives neither a head start.
void DragRace::lineUp() {
  SerRaceStart(kBurnout);
  for (const Ref<WVB_CarControllerV3>& car : {PlayerCar, enemCar}) {
    const vec3 place = car->object()->position();
    car->object()->setPosition({place.x, place.y, kStartLineZ});
    car->rigid->velocity = vec3(0);
  }
  Pedal->setActive(true);
  after(kOpponentBlipDelay, [this] { startRoutine(BlipOpponent()); });
  // Racing begins 10.9 seconds after lining up: 6.75 of burnout and 4.15 of countdown. The burnout
  // stage lasts through the countdown too, so the player can still rev.
  after(kBurnoutSeconds, [this] {
    startRoutine(BlipPlayer());
    StartCounter();
  });
}

void DragRace::burnRubber() {
  enemyBurnout.run(kOpponentSpinDown);
  // The target is drawn anew in each frame, which keeps the opponent's gas wavering.
  ease(enemCar->gasInput, Random::range(0.35f, 0.5f), 0.75f);

  const bool open = playerBurnout.throttle;
  playerBurnout.run(kPlayerSpinDown);
  // Gas builds faster than it falls: from 0 to 1 takes about 1.7 seconds, and back again about
  // 4.4.
  ease(PlayerCar->gasInput, open ? 1 : 0, open ? 0.6f : 0.225f);
  ease(ScreachingWheel->color.a, open ? 1 : 0, 2);
}

// Does the work of Burnout::run without its sound, because StartRace has destroyed the squeals by
// now. From full spin the player's tyres smoke for 3 seconds, falling from 1000 to 250 at 250 a
// second. Below that the tyres are no longer turned here.
void DragRace::coolTyres() {
  ease(ScreachingWheel->color.a, 0, 1.3f);
  const bool spinning = playerBurnout.currentSpeed > kSmokingSpin;
  playerBurnout.setSmoking(spinning);
  enemyBurnout.setSmoking(false);
  if (!spinning) return;
  playerBurnout.turnTyres();
  if (reduce) playerBurnout.currentSpeed -= kRacingSpinDown * Time::deltaTime();
}

Routine DragRace::BlipOpponent() {
  while (RaceStarted == kBurnout) {
    co_await Seconds(Random::range(1.f, 2.5f));
    enemyBurnout.throttle = !enemyBurnout.throttle;
  }
}

// Revs the engine for a player who leaves the pedal alone. It never overrules one who is timing the start.
Routine DragRace::BlipPlayer() {
  while (true) {
    co_await Seconds(kPlayerBlipSeconds);
    // Checked after the wait, so that a pedal press or the start of the race during those 2.1
    // seconds is noticed before the throttle is touched.
    if (RaceStarted != kBurnout || pedalTaken) co_return;
    playerBurnout.throttle = !playerBurnout.throttle;
    if (playerBurnout.throttle) ShowFlames();
  }
}

void DragRace::ThrottleSetter(int open) {
  // Stays set for the rest of the race, so one touch ends BlipPlayer for good.
  pedalTaken = true;
  playerBurnout.throttle = open != 0;
  obs->Shake();
}

void DragRace::ShowFlames() {
  for (const Ref<ParticleSystem>& flame : {ex1, ex2}) {
    if (!flame->isPlaying()) flame->play();
  }
  PlayClipAt(blowout, sm->object()->position(), 0.6f);
}

void DragRace::ResetFar() {
  Camera& camera = *sm->get<Camera>();
  camera.farClipPlane = QJ_GamePlayHandler::kFarClipPlane;
  camera.nearClipPlane = 0.3f;
}

void DragRace::StartCounter() {
  // A second call must not start StartRace again, which would grade the start and destroy the
  // squeals twice.
  if (Counter->activeSelf()) return;
  r2 = true;
  Counter->setActive(true);
  startRoutine(StartRace());
  after(0.75f, [this] { reduce = true; });
}

Routine DragRace::StartRace() {
  co_await Seconds(kCountdownSeconds);
  SerRaceStart(kRacing);
  if (!isTutorial) startRoutine(CheckLead());
  for (const Burnout* burnout : {&playerBurnout, &enemyBurnout}) destroy(burnout->SlipSound->object());
  for (const Ref<Object>& part : {GearButtons, outer1, outer2, MPH, BlurObject->object()}) part->setActive(true);
  for (const Ref<Object>& part : {Pedal, statsWindow}) part->setActive(false);
  PlayerCar->object()->getInChildren<ObjectShake>()->shake_intensity = kRacingShake;
  // The opponent leaves with the player's revolutions, so neither engine starts ahead.
  enemCar->engineRPM = PlayerCar->engineRPM;
  // With a red line of 8000 the first shift mark stands at 6600.
  PlayerCar->reqRpm = kFirstShiftMark * PlayerCar->maxEngineRPM;
  releaseCamera();

  // A perfect start gets its push at once. StartingBoost ends it after 0.46 seconds, and the NOS
  // offer waits 3 seconds instead of coming straight away.
  if (gradeStart()) {
    WVB_MobileButtons::ins->startingBoost = kPerfectStartBoost;
    invoke("StartingBoost", 0.46f);
    PlayerCar->get<AutoRace>()->ChangeToWheelieCOM();
    co_await Seconds(3);
  }
  offerNos();
}

void DragRace::StartingBoost() {
  WVB_MobileButtons::ins->startingBoost = 0;
  PlayerCar->NoS = kPerfectStartNos;
  PlayerCar->gasInput = AutoRace::kPlayerLaunchGas;
}

// The camera watches the cars leave, runs up beside them and then swings round.
void DragRace::releaseCamera() {
  tween::restart(dt, "a");
  sm->testtt = true;
  obs->setEnabled(false);
  brw_start->setEnabled(false);
  // The steps follow each other from the start: smoothEnab at 1.25 seconds, newvar one second
  // after it at 2.25, and BrowninanEnab at 2.5.
  invoke("smoothEnab", 1.25f);
  invoke("BrowninanEnab", 2.5f);
}

void DragRace::smoothEnab() {
  sm->testtt2 = true;
  ScreachingWheel->object()->setActive(false);
  invoke("newvar", 1);
}

void DragRace::newvar() { sm->testtt3 = true; }

void DragRace::startBrw() { brw_start->setEnabled(true); }

void DragRace::BrowninanEnab() {
  brw->ReCapturetransform();
  brw->positionNoise = true;
}

// A seasoned opponent answers a clear lead with its NOS, once.
Routine DragRace::CheckLead() {
  // The lead is looked at once a second, so one that passes 15 units and shrinks again between two
  // looks goes unanswered.
  if (drag::careerLevel() <= AutoRace::kLastGentleLevel) co_return;
  while (PlayerCar->object()->position().z - enemCar->object()->position().z <= kProvokingLead) co_await Seconds(1);
  enemCar->get<AutoRace>()->applyBoostEnemy();
}

}  // namespace cc
