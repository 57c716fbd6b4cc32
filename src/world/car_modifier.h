#pragma once

#include "garage/car_looks.h"
#include "platform/scene/component.h"

namespace cc {

class WVB_CarControllerV3;

// One body that a race car can wear: a model with its wheels, lamps and exhausts.
class BodyEffects : public Component {
 public:
  std::string carName;
  int garageIndex = 0;
  CarLooks looks;
  Prefab cutSceneCar;
  Ref<Object> smokeParticle;  // starts hidden
  float cutSceneCarY = 0;     // the height for the cut-scene car's root

  // Makes this the body whose wheels the car turns and which its crashes dent.
  void fitTo(WVB_CarControllerV3& car) const;
};

// Gives a race car its saved looks and upgrades, and the player's its ghost, its shield and the pit lane's bodies.
class CarModifier : public Component {
 public:
  std::string carName;
  int garageIndex = 0;  // whose upgrade values and saved entries apply
  bool isAI = false;
  Ref<WVB_CarControllerV3> thisCarController;
  Ref<Object> WheelieCOM;
  Ref<Object> OrgCOM;
  Ref<BodyEffects> originalBody;
  // Adds the body of a garage car to this car.
  std::function<Ref<BodyEffects>(int garageIndex)> buildBody;

  std::vector<Ref<BodyEffects>> playerCarsTemp;  // by garage index; empty until the first pit stop

  // The looks of the body now worn.
  const CarLooks& looks() const { return worn_->looks; }
  // From here on that body of playerCarsTemp is the car's: its name, wheels, dents, ghost, shield, smoke and cut scene.
  // Showing it and hiding the others is the caller's part.
  void wearBody(int index);

  // The paint of the player's own car, which the pit lane's garage dresses whichever body the car last drove in.
  void SetCarColor(float r, float g, float b, float a);
  void SaveColor(float r, float g, float b, float a);
  void SetSpeed();
  void ApplyWheelieEffect();

 private:
  void Awake() override { worn_ = originalBody; }
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void applyUpgrades();
  void prepareTryBodies();
  void OnGhostPicked();
  void OnGhostOff();
  void OnShieldPicked();
  void OnShieldOff();
  void OnRaceAccept(Ref<Object> racer);
  void OnRaceStart(Ref<Object> racer);
  void OnRaceEnd();

  Ref<BodyEffects> worn_;
  float ghostTimer = 0;
  float shieldTimer = 0;
  bool isGhost = false;
  bool isShield = false;
  bool raceAccept = false;
  bool raceStart = false;
  bool RaceOnce = false;  // the race's extra top speed is in force
};

}  // namespace cc
