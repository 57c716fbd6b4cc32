#pragma once

#include "platform/scene/component.h"
#include "world/lane_bag.h"

namespace cc {

class QJ_AIHandler;
class QJ_PlayerHandler;
class QJ_TrafficCar;

// Owns the traffic of a run: a handful of cars, placed again ahead of the camera whenever they have been passed.
class QJ_TrafficPooling : public Component {
 public:
  struct TrafficCars {
    Prefab trafficCar;
    int frequenceEasy = 1;  // copies to make, by difficulty
    int frequenceMedium = 1;
    int frequenceHard = 1;
    int frequence = 1;  // in this run
    bool isAI = false;  // a racer; the traffic race expects entries 10 to 19 to be racers
  };

  static Ref<QJ_TrafficPooling> Instance() { return instance; }

  std::vector<float> lines = kLanes;  // x of each lane
  std::vector<TrafficCars> trafficCars;
  int FireWheelDistance = 100;

 private:
  using Car = Ref<QJ_TrafficCar>;

  // traffic_pooling.cpp
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
  void chooseFrequencies();
  Routine CreateTraffic();
  Ref<Object> makeHiddenCopy(const TrafficCars& entry);
  void recycle(Car car);
  void OnCrashed();
  void OnRevive();
  void ChekPointEntrd() { CheckPointEntr = true; }
  void ChekPointExt();
  void playerSpawned(Ref<QJ_PlayerHandler> player);
  float referenceZ() const { return reference->position().z; }

  // traffic_placing.cpp
  void ReAlignTraffic(Car car);
  void ReAlignTraffic2(Car car, int index);
  void ReAlignFireWheelTraffic(Car car);
  int drawOpenLane();
  int nextLaneInTurn();
  void putOnRoad(Car car, int lane, float z);
  void hideIfClipping(Car car);
  bool CheckIfClipping(const Collider& box) const;
  Ref<Object> CheckIfAIClipping(const Collider& box) const;
  bool isOncoming(float x) const;

  // traffic_extras.cpp
  void OnFireBoostPicked();
  void OnFireBoostOff();
  Routine FireWheelTraffic();
  Routine FlushFireWheelCars();

  // traffic_racers.cpp
  void placeStartingRacer();
  void RaceStart() { isRacing = true; }
  void recycleRacers();
  void startAIDelay();
  Routine AIDelay();
  void AlignAITraffic();
  void ReAlignAiTraffic(Ref<QJ_AIHandler> racer);

  static inline Ref<QJ_TrafficPooling> instance;

  Ref<Object> reference;  // the main camera
  std::vector<Car> _trafficCars;
  std::vector<Car> _fireWheelCars;
  std::vector<Ref<QJ_AIHandler>> _aiCars;
  int endlessTrafficQuantity = 5;
  int EaseDistance = 0;
  bool fifthSession = false;
  int counter = 0;  // the lane cursor
  float zdis = 0;   // z of the car placed last
  float timer = 0;
  bool CheckPointEntr = false;
  bool isIncreaseTraffic = false;
  bool isRacing = false;
  bool Reviving = false;
  bool IsAiCoroutineRuning = false;
  RoutineId trafficCoroutine{};
};

}  // namespace cc
