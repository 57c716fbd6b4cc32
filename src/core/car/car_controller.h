#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/curve.h"
#include "platform/scene/event.h"

namespace cc {

class Camera;
class CarDamage;
class QJ_RoadPooling;
class Rigidbody;
class WVB_WheelCollider;

// Turns a driver's inputs into engine speed, gears and what the wheels apply, and keeps the NOS. Every drivable car has
// one on its root. Speeds are km/h.
class WVB_CarControllerV3 : public Component {
 public:
  enum class WheelType { FWD, RWD, AWD, BIASED };
  enum class IndicatorsOn { Off, Right, Left, All };

  static constexpr float kEmptyNos = 5;         // at or below this, nothing burns
  static constexpr float kBoostRequest = 1.5f;  // a boost input above this asks for NOS
  static constexpr float kFullBoost = 2.5f;     // the boost input of a NOS button held down
  static constexpr int kReverseGear = -1;

  static inline Event<Ref<WVB_CarControllerV3>> OnWVBPlayerSpawned;  // any car, when enabled and when started

  // Parts.
  Ref<Rigidbody> rigid;
  Ref<Object> COM;
  Ref<WVB_WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider, RearRightWheelCollider;
  std::vector<Ref<WVB_WheelCollider>> allWheelColliders;  // with any further rear wheels
  // The wheel models. On both sides a positive turn about the local x rolls forward.
  Ref<Object> FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform, RearRightWheelTransform;
  Ref<CarDamage> damage;  // empty: the car takes none
  Ref<Object> SteeringWheel;
  vec3 steeringWheelRotateAround = kForward;
  float steeringWheelAngleMultiplier = 3;
  AudioClip hornClip;
  float maxEngineSoundVolume = 1;
  float minimumCollisionForce = 5;  // metres per second; gentler contacts are silent and harmless

  // Engine and gears.
  WheelType _wheelTypeChoise = WheelType::AWD;
  float biasedWheelTorque = 60;  // per cent to the rear
  bool applyEngineTorqueToExtraRearWheelColliders = true;
  float engineTorque = 3500;
  float brakeTorque = 1500;
  float maxEngineRPM = 7000;
  float minEngineRPM = 1000;
  float engineInertia = 1;
  float clutchInertia = 0.25f;
  bool useRevLimiter = true;
  bool useClutchMarginAtFirstGear = true;
  float maxspeed = 220;
  int totalGears = 6;
  float gearShiftingDelay = 0.25f;  // seconds
  bool autoGenerateGearCurves = true;
  bool autoGenerateTargetSpeedsForChangingGear = true;
  std::vector<Curve> engineTorqueCurve;  // by gear: torque factor over speed
  std::vector<float> targetSpeedForGear;
  std::vector<float> maxSpeedForGear;
  bool automaticGear = true;
  bool semiAutomaticGear = false;
  bool permanentGas = false;
  bool useNOS = true;
  float NoSConsumption = 15;  // per second
  bool useTurbo = false;

  // Steering and aids.
  float steerAngle = 21;
  float highspeedsteerAngle = 4;
  float highspeedsteerAngleAtspeed = 200;
  bool steerAngleSensitivityAdjuster = false;
  float minimumSpeed = 20;
  bool useHelpersForHighway = true;
  float highwaySteeringHelper = 4;
  float highwayBrakingHelper = 4;
  float antiRollFrontHorizontal = 5000;
  float antiRollRearHorizontal = 5000;
  float antiRollVertical = 0;
  bool steeringHelper = true;
  bool tractionHelper = true;
  float steerHelperLinearVelStrength = 0;
  float steerHelperAngularVelStrength = 3;
  float tractionHelperStrength = 0.5f;
  bool ABS = false, TCS = false, ESP = false;
  float ABSThreshold = 0.35f;
  float TCSStrength = 1;
  float ESPThreshold = 0.25f;
  float ESPStrength = 0.25f;

  // The driver's inputs.
  float gasInput = 0;
  float brakeInput = 0;
  float steerInput = 0;  // -1..1
  float handbrakeInput = 0;
  float boostInput = 1;
  bool NGear = false;
  bool lowBeamHeadLightsOn = false;
  bool highBeamHeadLightsOn = false;  // sounds the horn too
  IndicatorsOn indicatorsOn = IndicatorsOn::Off;

  // State.
  bool canControl = true;
  bool AIController = false;
  bool dragrace = false;
  bool engineRunning = false;
  float fuelInput = 0;
  float speed = 0;
  float engineRPM = 0;
  float reqRpm = 0;  // where the next shift of a drag race belongs
  int currentGear = 0;
  int direction = 1;
  bool changingGear = false;
  float clutchInput = 0;  // 0 engaged, 1 open
  float NoS = 0;
  float GNoS = 0;  // the golden part of it
  float TotalNoS = 0;
  bool boostcheck = false;  // the fire boost is on
  float turboBoost = 0;
  float indicatorTimer = 0;
  float frontSlip = 0, rearSlip = 0;
  bool ABSAct = false, TCSAct = false, ESPAct = false, overSteering = false, underSteering = false;

  WVB_CarControllerV3();

  // The inputs as the wheels see them.
  float _gasInput() const;
  float _brakeInput() const;
  float _boostInput() const;
  float _steerInput() const { return steerInput + verticalAngle; }
  // Degrees by which the rear wheels follow the front ones at low speed, on top of their own aid.
  float crabAngle() const;

  void StartEngine();
  void KillEngine();
  void KillOrStartEngine();
  // Also startRoutine("ChangingGear", gear). Gears count from 0.
  Routine ChangingGear(int gear);
  void NosPick();
  void GNosPick();
  void FireBoostOn() { boostcheck = true; }
  void FireBoostOff() { boostcheck = false; }
  void IncTotalGear() { Once = Once || inTopGear(); }
  void DecTotalGear() { Once = false; }
  void GetControllerType();
  bool isPlayer() const;
  bool inTopGear() const { return currentGear == totalGears - 1; }

 private:
  // car_controller.cpp
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void fillNosTank();
  void applyArcadeBehavior();
  void resetAfterFall();
  void turnSteeringWheel();
  float forwardVelocity() const;

  // car_inputs.cpp
  bool shiftsItself() const { return automaticGear && !semiAutomaticGear; }
  void readInputs();
  void readKeyboard();
  void readGearKeys();
  void QJVariables();
  void adjustSensitivity();

  // car_engine.cpp
  void runEngine();
  float slowShare() const;
  float slowSteerAngle() const;
  void updateRpm();
  void zoomWithGearChange();
  void limitRevs();
  void runTurbo();
  void runNos();
  void restNos();

  // car_gearbox.cpp
  void buildGearTables();
  void buildTorqueCurves();
  void runGearbox();
  void runClutch();
  float rearWheelSpeed() const;
  float shiftRpmFor(int gear) const;

  // car_stability.cpp
  void applyAntiRollBars();
  void applyAntiRollBar(const WVB_WheelCollider& first, const WVB_WheelCollider& second, float strength);
  void helpSteering();
  void turnVelocityWithYaw();
  void helpTraction();
  void watchSlip();
  void assistBraking();

  // car_sounds.cpp
  void OnCollisionEnter(const Collision& collision) override;
  void createSounds();
  void updateSounds();
  void playOneOf(const std::vector<AudioClip>& clips, SoundOptions options);

  bool onHighway() const;

  Ref<QJ_RoadPooling> roadPooling;
  Ref<Camera> cam;
  Ref<AudioSource> brakeSound, hornSound, NOSSound, turboSound;
  quat orgSteeringWheelRot{1, 0, 0, 0};
  float orgSteerAngle = 0;
  float orgMaxSpeed = 0;
  float rawEngineRPM = 0;
  float idleInput = 0;
  float minGasInput = 0;
  float launched = 0;
  float verticalAngle = 0;  // steering that turns the car back along the road
  float velocityYaw = 0;    // degrees; where the steering helper takes the car to be turning
  float oldRotation = 0;
  float NoSRegenerateTime = 10;
  bool nosRegrows = false;
  bool cutGas = false;
  bool canGoReverseNow = false;
  bool Once = false;  // the boost request is to be dropped when this burn ends
};

}  // namespace cc
