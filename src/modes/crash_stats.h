#pragma once

#include "platform/scene/component.h"

namespace cc {

class AudioSource;
class Text;

// Counts the vehicles destroyed in a crash level, and finishes it when every target is down.
class CrashStats : public Component {
 public:
  enum class CarType { Taxi, Ambulance, Firebrigade, NoCrash };
  static constexpr float kFinishDelay = 2;

  static inline Ref<CrashStats> instance;

  Ref<AudioSource> crash;  // played by the player's car at each smash
  std::array<Ref<Text>, 3> title;
  std::array<Ref<Text>, 3> totalCount;
  Ref<Text> crashText;  // says what was destroyed; shown by its own animation

  int ambulanceCrashCount = 0;
  int taxiCrashCount = 0;
  int fireCrashCount = 0;
  bool GameOver = false;  // every target is down

  // The target of that kind in this level.
  static int targetOf(CarType type);

  bool stillToCollect(CarType type) const;
  void UpdateStats(CarType type);

 private:
  void Awake() override;
  void fillRows();
  void GameFinished() { GameOver = true; }
  int countOf(CarType type) const;
};

// The marker that bobs over a vehicle that a crash level wants destroyed.
class CrashArrow : public Component {
 public:
  static constexpr float kSpeed = 1;  // metres a second

  CrashStats::CarType kind = CrashStats::CarType::NoCrash;
  float initialPosition = 0;  // heights
  float targetPosition = 0;

 private:
  void Start() override;
  void Update() override;

  bool updistance = true;
};

}  // namespace cc
