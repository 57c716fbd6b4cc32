// Setting a drag race up, and its frame.

#include "modes/drag_race.h"

#include "core/car/car_controller.h"
#include "core/car/chassis.h"
#include "core/car/wheel.h"
#include "core/game_mode.h"
#include "core/player_handler.h"
#include "core/smooth_follow.h"
#include "core/tags.h"
#include "modes/drag/drag_effects.h"
#include "modes/drag/drag_progress.h"
#include "modes/finish_line.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/scene/noise.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/grab_pass.h"

namespace cc {
namespace {

const vec3 kCameraPlace{6.675f, 0.598f, 124.089f};
const vec3 kCameraAngles{0.28f, -33.3f, -6.4f};
const vec3 kNosPlace{-550, 0, 0};
constexpr float kOpponentSquealOffset = 5;
constexpr float kIdlingShake = 0.0225f;
constexpr float kFullBlur = 0.85f;
constexpr float kFullBlurSpeed = 50;

// Starts playing at once but silent, so Burnout::run has only the volume to move. StartRace
// destroys the object.
Ref<AudioSource> newSqueal(const AudioClip& clip, vec3 position) {
  const Ref<AudioSource> squeal =
      newAudioSource({}, {.name = "TireScreaching", .clip = clip, .volume = 0, .loop = true, .playNow = true});
  squeal->object()->setPosition(position);
  return squeal;
}

}  // namespace

// The names by which invoke finds these methods later. The string in an invoke call must match one
// here, so rename both together.
DragRace::DragRace() {
  registerCall("st2", &DragRace::st2);
  registerCall("startBrw", &DragRace::startBrw);
  registerCall("BrowninanEnab", &DragRace::BrowninanEnab);
  registerCall("smoothEnab", &DragRace::smoothEnab);
  registerCall("newvar", &DragRace::newvar);
  registerCall("StartingBoost", &DragRace::StartingBoost);
  registerCall("NosTutorial", &DragRace::NosTutorial);
}

void DragRace::Awake() {
  drag::countBeginnerStart();
  // The stage and the countdown flag are static and belong to no single race, so they are reset
  // before the check of the mode. In other modes the object switches itself off there and the
  // fields below are never touched.
  RaceStarted = kRollingIn;
  r2 = false;
  if (!isGameMode(GameMode::Drag)) return object()->setActive(false);

  const drag::Performance opponent = drag::drawOpponentPerformance();
  EngineTorque = opponent.engineTorque;
  Maxspeed = opponent.maxspeed;
  isTutorial = drag::isTutorialRace();
  if (drag::isLongStrip()) {
    // Both pieces move by the same amount, in their parent's units, so the line stays in step with
    // its scenery. LateUpdate measures progress to the moved line.
    for (const Ref<Object>& finish : {FinishLine, FinishLineAssets}) {
      finish->setLocalPosition(finish->localPosition() + kForward * kTierFinishShift);
    }
  }
  setUpCamera();
  setUpInterface();
  // The player's squeal sits at the camera itself and the opponent's 5 units to the right, which
  // lets the ear tell them apart.
  playerBurnout.SlipSound = newSqueal(ScreachingSound, kCameraPlace);
  enemyBurnout.SlipSound = newSqueal(ScreachingSound, kCameraPlace + kRight * kOpponentSquealOffset);
}

// It sees nothing until ResetFar: other cameras film the roll-in.
void DragRace::setUpCamera() {
  sm->object()->setPosition(kCameraPlace);
  sm->object()->setEulerAngles(kCameraAngles);
  Camera& camera = *sm->get<Camera>();
  camera.fieldOfView = 30;
  camera.farClipPlane = 0.1f;
  camera.nearClipPlane = 0.05f;
}

void DragRace::setUpInterface() {
  for (const Ref<Object>& part :
       {Counter, GearButtons, statsWindow, race, nos, outer1, outer2, EndlessMeter, hand, tutText->object()}) {
    part->setActive(false);
  }
  nos->setLocalPosition(kNosPlace);
  // The hand's parent starts hidden outside the tutorial, but showHint switches it on when a hint
  // is needed after all.
  hand->parent()->setActive(isTutorial);
  // In the tutorial the gear button stays dead until ChangeGearTutorial asks for a shift.
  GearUp->interactable = !isTutorial;
}

// The opponent must exist before st2 searches the scene for cars half a second later. Until st2
// has bound both cars, LateUpdate does nothing, so the roll-in cannot begin.
void DragRace::Start() {
  spawnOpponent();
  invoke("st2", 0.5f);
  invoke("startBrw", 5);
  drag::reportStart();
}

void DragRace::spawnOpponent() {
  OpponentCar =
      instantiate(at(enemyCars, drag::drawOpponentCar(int(enemyCars.size()))), enemySpawnPosition->position());
  const Ref<WVB_CarControllerV3> car = OpponentCar->get<WVB_CarControllerV3>();
  for (const Ref<WVB_WheelCollider>& wheel : car->allWheelColliders) {
    wheel->wheelCollider->suspensionDistance = 0.04f;
    wheel->wheelCollider->forceAppPointDistance = 0.17f;
  }
  // Runs well before st2 binds the car at 0.5 seconds. It holds the car itself and needs nothing
  // from the race.
  after(0.1f, [car] {
    car->engineRunning = true;
    car->fuelInput = 1;
  });
}

void DragRace::st2() {
  for (const Ref<WVB_CarControllerV3>& car : findComponents<WVB_CarControllerV3>()) {
    // With sideways movement and turning about the upright axis frozen, both cars keep their lanes
    // and run straight. Progress and leads can therefore be measured along z alone.
    car->rigid->constraints = freeze::kPositionX | freeze::kRotationY;
    car->isPlayer() ? bindPlayer(car) : bindOpponent(car);
  }
}

void DragRace::bindPlayer(Ref<WVB_CarControllerV3> car) {
  PlayerCar = car;
  // The player shifts by the gear button, while bindOpponent leaves its car to shift for itself.
  car->automaticGear = false;
  const Object& root = *car->object();
  thisPlayer = root.get<QJ_PlayerHandler>();
  brw = root.getInChildren<NoiseMotion>();
  chss = root.getInChildren<WVB_Chassis>();
  root.getInChildren<ObjectShake>()->shake_intensity = kIdlingShake;
  dt = findWithTag(tags::kCameraPoint);
  // The two flames are told apart only by their tags. ShowFlames plays both, so the player's car
  // must carry one particle system with each tag.
  for (const Ref<ParticleSystem>& particles : root.getAllInChildren<ParticleSystem>()) {
    if (particles->object()->tag() == "jf1") ex1 = particles;
    if (particles->object()->tag() == "jf2") ex2 = particles;
  }
  bindTyres(playerBurnout, *car);
}

void DragRace::bindOpponent(Ref<WVB_CarControllerV3> car) {
  enemCar = car;
  car->automaticGear = true;
  if (Maxspeed > 0) {  // in an unknown category the car keeps its own figures
    car->engineTorque = EngineTorque;
    car->maxspeed = Maxspeed;
  }
  bindTyres(enemyBurnout, *car);
}

void DragRace::bindTyres(Burnout& burnout, const WVB_CarControllerV3& car) const {
  burnout.tyres = {car.RearLeftWheelTransform, car.RearRightWheelTransform};
  // Makes one cloud for each tyre, in the same order. The maker must be set by now, since calling
  // an empty std::function throws.
  std::ranges::transform(burnout.tyres, burnout.smoke.begin(), particleTireScreaching);
}

// Runs one step for the current stage in each frame. The stage moves on from inside: rollIn
// reaches the line and calls lineUp, and StartRace sets kRacing after the countdown. The clock
// runs only while racing and stops once the player has finished, even if the opponent crossed
// first.
void DragRace::LateUpdate() {
  if (!PlayerCar || !enemCar) return;
  if (RaceStarted == kRollingIn) {
    rollIn();
  } else if (RaceStarted == kBurnout) {
    burnRubber();
  } else {
    coolTyres();
    if (!cc::FinishLine::end) raceSeconds += Time::deltaTime();
  }
  showProgress();
}

void DragRace::showProgress() {
  // The blur grows with speed, so 25 gives 0.425. Above 50 it is left as it was, near its full
  // 0.85.
  if (PlayerCar->speed <= kFullBlurSpeed) BlurObject->Distortion = PlayerCar->speed / kFullBlurSpeed * kFullBlur;
  // Both bars count from the opponent's spawn point, so equal bars mean cars side by side. The
  // finish line must lie at another z, or the division has no meaning.
  const float from = enemySpawnPosition->position().z;
  const float length = FinishLine->position().z - from;
  PlayerDistance->setFillAmount((PlayerCar->object()->position().z - from) / length);
  EnemyDistance->setFillAmount((enemCar->object()->position().z - from) / length);
}

void DragRace::PlayClipAt(const AudioClip& clip, vec3 position, float volume) {
  newAudioSource({}, {.name = "TempAudio", .clip = clip, .volume = volume, .playNow = true, .destroyWhenDone = true})
      ->object()
      ->setPosition(position);
}

}  // namespace cc
