#pragma once

#include "modes/crash_stats.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/statics.h"

namespace cc {

class Collider;
class LensFlare;
class Light;
class Rigidbody;

// A car of the traffic pool: it keeps its lane at a speed set by the gap ahead, and can be smashed.
class QJ_TrafficCar : public Component {
 public:
  enum class ChangingLines { Straight, Right, Left };
  enum class SignalsOn { Off, Right, Left, All };

  static inline Static<bool> FireBoostOn{false};  // a fire wheel or a ghost is active

  Prefab wreckCarMesh;
  Ref<Collider> bodyCollider;  // on a child of the car
  float maximumSpeed = 10;     // metres per second on lanes 0 and 2
  float maximumSpeed02 = 10;   // on lanes 1 and 3
  std::vector<Ref<Object>> wheelModels;
  std::vector<Ref<Light>> headLights;
  std::vector<Ref<Light>> brakeLights;
  std::vector<Ref<Light>> signalLights;
  std::vector<Ref<LensFlare>> flares;  // one per head light
  AudioClip engineSound;
  CrashStats::CarType carType = CrashStats::CarType::NoCrash;
  Ref<Object> Arrow;  // marks a target of a crash level

  Ref<Rigidbody> rigid;
  Ref<Collider> triggerCollider;  // the car and one car length ahead of it
  int currentLine = 0;
  ChangingLines changingLines = ChangingLines::Straight;
  SignalsOn signalsOn = SignalsOn::Off;
  bool wrongTrafficVechicle = false;  // it drives toward the player
  bool HeliSwitch = false;            // this lane change avoids the violation lane, and is sharper
  bool isDestructable = false;
  bool flashingHeadlights = false;
  float desiredSpeed = 0;

  QJ_TrafficCar();

  void DestructablePowerOff() {
    if (Arrow) Arrow->setActive(false);
    isDestructable = false;
  }

 private:
  static constexpr float kOpenRoad = 80;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

  void OnReAligned();
  void ChangeLines();
  void OnWrecked(Ref<Object> smashed, bool /*boostGoesOn*/);
  void makeTriggerVolume();
  void drive();
  void changeLanes();
  void steerToward(int side);
  void runSignals();
  void runLamps();
  void spinWheels();
  void checkFlash();

  friend class TrafficGapSensor;

  float distance = kOpenRoad;  // to the car ahead
  quat steeringAngle{1, 0, 0, 0};
  float wheelRotation = 0;
  float signalTimer = 0;
  bool headlightsOn = false;
  bool brakingOn = false;
  bool inCrashLevel = false;
};

}  // namespace cc
