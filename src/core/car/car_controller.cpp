/*
 * Runs a car's life cycle: setup, inputs once a frame and the drive train once a physics step.
 * Awake settles the game mode and the settings before it builds the gear tables and sounds and
 * perhaps starts the engine. Update prepares the inputs, and FixedUpdate measures the wheels
 * before it runs the engine, gearbox, NOS and driving aids.
 */
#include "core/car/car_controller.h"

#include "core/car/car_settings.h"
#include "core/car/wheel.h"
#include "core/game_mode.h"
#include "core/game_play_handler.h"
#include "core/player_handler.h"
#include "core/tags.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "world/road_pooling.h"

namespace cc {
namespace {

constexpr float kRoadNosCapacity = 75;
constexpr float kRoadStartingNos = 38;
constexpr float kDragNosCapacity = 60;
constexpr float kDragOpponentNos = 85;
constexpr float kFallenHeight = -1;
constexpr float kFallLift = 3;
constexpr float kLeastAntiRoll = 5000;

}  // namespace

WVB_CarControllerV3::WVB_CarControllerV3() { registerRoutine("ChangingGear", &WVB_CarControllerV3::ChangingGear); }

bool WVB_CarControllerV3::isPlayer() const { return object()->tag() == tags::kPlayer; }

bool WVB_CarControllerV3::onHighway() const { return useHelpersForHighway && roadPooling; }

// Signed: negative while the car rolls backwards.
float WVB_CarControllerV3::forwardVelocity() const { return glm::dot(rigid->velocity, object()->forward()); }

void WVB_CarControllerV3::Awake() {
  const WVB_Settings& settings = WVB_Settings::Instance();
  dragrace = isGameMode(GameMode::Drag);
  if (dragrace) minimumSpeed = 0;
  if (isPlayer()) cam = Camera::main();
  // Reads `dragrace`, so it has to come after the mode is known.
  fillNosTank();
  automaticGear = settings.useAutomaticGear;
  if (settings.overrideFixedTimeStep) Time::setFixedStep(settings.fixedTimeStep);

  rigid = get<Rigidbody>();
  rigid->maxAngularVelocity = settings.maxAngularVelocity;
  allWheelColliders = object()->getAllInChildren<WVB_WheelCollider>();
  roadPooling = findComponent<QJ_RoadPooling>();
  if (settings.behaviorType == WVB_Settings::BehaviorType::Vantor) applyArcadeBehavior();
  // Taken after the arcade limits, so a steerAngle of 45 is remembered as 40 under that behaviour.
  orgSteerAngle = steerAngle;
  if (SteeringWheel) orgSteeringWheelRot = SteeringWheel->localRotation();

  buildGearTables();
  createSounds();
  if (settings.runEngineAtAwake || AIController) StartEngine();
}

void WVB_CarControllerV3::fillNosTank() {
  nosRegrows = !dragrace && !isGameMode(GameMode::Endless) && !isGameMode(GameMode::Challenge);
  TotalNoS = dragrace ? kDragNosCapacity : kRoadNosCapacity;
  if (!dragrace) {
    NoS = kRoadStartingNos;
  } else {
    // A drag opponent starts with 85, above its TotalNoS of 60; the player starts with exactly 60.
    NoS = object()->tag() == tags::kEnemy ? kDragOpponentNos : kDragNosCapacity;
    reqRpm = shiftRpmFor(0);
  }
}

void WVB_CarControllerV3::applyArcadeBehavior() {
  ABS = TCS = ESP = false;
  steeringHelper = tractionHelper = true;
  // The clamps keep a car's own tuning where it is within range: 0.7 stays, 0.3 becomes 0.5.
  tractionHelperStrength = std::clamp(tractionHelperStrength, 0.5f, 1.f);
  steerHelperAngularVelStrength = std::clamp(steerHelperAngularVelStrength, 3.f, 4.f);
  antiRollFrontHorizontal = std::max(antiRollFrontHorizontal, kLeastAntiRoll);
  antiRollRearHorizontal = std::max(antiRollRearHorizontal, kLeastAntiRoll);
  steerAngle = std::clamp(steerAngle, 10.f, 40.f);
}

void WVB_CarControllerV3::OnEnable() {
  listen(QJ_PlayerHandler::OnFireBoostPicked, &WVB_CarControllerV3::FireBoostOn);
  listen(QJ_PlayerHandler::OnFireBoostOff, &WVB_CarControllerV3::FireBoostOff);
  OnWVBPlayerSpawned.raise(this);
  // A drag car keeps the gear it has. For the others index 1 is second gear, and the minimum keeps
  // a car with a single gear at 0.
  if (dragrace) return;
  // Cars join the highway rolling, in second gear.
  currentGear = std::min(1, totalGears - 1);
  changingGear = false;
}

void WVB_CarControllerV3::Start() {
  // The run switches the player's lights; the other drivers see to their own.
  const Ref<QJ_GamePlayHandler> run = QJ_GamePlayHandler::Instance();
  if (run && AIController) lowBeamHeadLightsOn = run->dayOrNight == QJ_GamePlayHandler::DayOrNight::Night;
  OnWVBPlayerSpawned.raise(this);
}

void WVB_CarControllerV3::Update() {
  const float frame = Time::deltaTime();
  if (!AIController) {
    if (canControl) {
      readInputs();
    } else {
      gasInput = brakeInput = steerInput = 0;
    }
    // Comes after the inputs are read or cleared, so the fire boost holds full gas even without
    // control. A boostInput of 1 is below kBoostRequest, so neither case asks for NOS.
    if (boostcheck) gasInput = 1;
    if (boostcheck || !canControl) boostInput = 1;
  }
  updateSounds();
  QJVariables();
  resetAfterFall();
  turnSteeringWheel();
  indicatorTimer += frame;
  if (steerAngleSensitivityAdjuster) adjustSensitivity();
  const float gas = _gasInput();
  // Full gas takes this from 0 to 1 in one second, half gas in two; with gas below 0.1 it falls by
  // 1 per second.
  launched = clamp01(launched + (gas < 0.1f ? -frame : gas * frame));
}

void WVB_CarControllerV3::FixedUpdate() {
  for (const Ref<WVB_WheelCollider>& wheel : allWheelColliders) wheel->measure();
  buildGearTables();
  runEngine();
  // Without control the gearbox and clutch stand still, while the engine and the aids go on
  // running.
  if (canControl) {
    runGearbox();
    runClutch();
  }
  applyAntiRollBars();
  limitRevs();
  if (useTurbo) runTurbo();
  runNos();
  if (steeringHelper) helpSteering();
  if (tractionHelper) helpTraction();
  if (ESP) watchSlip();
  assistBraking();
  // The rigidbody wants a local point, so COM's world position is converted on every step, and
  // moving COM shifts the balance.
  rigid->centerOfMass = object()->inverseTransformPoint(COM->precisePosition());
  // The default of 4 becomes 1. It is written after helpSteering, so a new value can reach that
  // only on the next step.
  steerHelperLinearVelStrength = clamp01(highwaySteeringHelper);
}

void WVB_CarControllerV3::resetAfterFall() {
  Object& car = *object();
  if (car.position().y >= kFallenHeight) return;
  // Clears pitch and roll but keeps the heading, then lifts the car: from a height of -1.2 it goes
  // to 1.8.
  car.setEulerAngles({0, car.eulerAngles().y, 0});
  car.translate(kUp * kFallLift);
}

void WVB_CarControllerV3::turnSteeringWheel() {
  if (!SteeringWheel) return;
  // With the multiplier of 3, a wheel angle of 21 degrees turns the steering wheel by 63. The turn
  // is applied to the resting rotation, so it does not add up from frame to frame.
  const float angle = FrontLeftWheelCollider->wheelCollider->steerAngle * steeringWheelAngleMultiplier;
  SteeringWheel->setLocalRotation(orgSteeringWheelRot * angleAxis(angle, steeringWheelRotateAround));
}

}  // namespace cc
