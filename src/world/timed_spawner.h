#pragma once

#include "platform/scene/statics.h"
#include "world/spawner.h"

namespace cc {

// Places the pick-ups of a run by timers, and rotates the special ones from pit stop to pit stop.
class SpawnPickUps2 : public Spawner {
 public:
  static inline Static<std::string> CompleteWord;  // the word being hunted
  static inline Static<int> HeliLane{0};           // lane index of the violation lane

  PickUpKind Gbooster, ghost, Shield, MagicBox;
  Prefab Surprise;
  std::vector<int> goldCoinPair{1};  // a gold row has as many coins as the entry at GoldCounter
  int GoldCounter = 0;
  PowerUpBar ghostFillBar, shieldEffectBar;

 private:
  // A kind that is placed when its countdown runs out, while it is switched on.
  struct Schedule {
    bool on;
    float secondsLeft;

    void arm(float seconds) { *this = {true, seconds}; }
    bool isDue() { return on && (secondsLeft -= Time::deltaTime()) < 0; }
  };

  enum Special { kFireWheel, kViolationLane, kGhost, kShield, kGoldenNos, kSpecials };

  // timed_spawner.cpp
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  int goldPerCoin() const override;
  void NewPickUpSettingForStart();
  void applySessionRule();
  void chkEntr() { chkGrg = true; }
  void chkExt();

  // timed_spawner_placing.cpp
  void countRunTime();
  void placeEverydayKinds();
  void placeSpecials();
  void placeSpecial(const PickUpKind& kind, bool onAllLanes);
  void placeNos(const QJ_PlayerHandler& player);
  Routine MagnetCoinRows(float fromZ);
  Routine PlaceHealth();
  Routine PlaceNos();
  Routine PlaceGoldenNos();

  // timed_spawner_picks.cpp
  void listenToPicks();
  void BoosterActivated() { NOSBool = true; }
  void GBoosterActivated(Ref<Object> met) { playPick(Gbooster, met); }
  void OnMagicBoxPicked(Ref<Object> met);
  void reportFireWheel();
  void OnFireWheelEnded();
  void OnGhostPicked(Ref<Object> met);
  void OnGhostOff();
  void OnShieldPicked(Ref<Object> met);
  void OnShieldOff();
  void OnWreck();

  Schedule goldRows{true, 5};
  Schedule silverCoins{false, 23};
  Schedule magnets{false, 18};
  Schedule healths{true, 25};
  Schedule cards{false, 46};
  Schedule surprises{false, 45};
  Schedule magicBoxes{false, 45};
  Schedule fireWheels{false, 22};
  Schedule ghosts{false, 22};
  Schedule shields{false, 22};
  bool isGBooster = false;
  bool isVoilationLane = false;
  int SurpriseCounter = 0;

  Prefab Teaser;  // a taste of what later runs offer; emptied once placed
  float timer = 0;
  bool once1 = true;  // this run has yet to count as a session
  bool NOSBool = true;
  bool chkGrg = false;         // the player is in the pit lane
  bool heliOnce1 = false;      // the helicopter's cut scene runs
  bool AnalyticCheck = false;  // this fire wheel's first wreck has been reported
  Ref<Object> instantiatedBooster;
  Ref<Object> GinstantiatedBooster;
};

}  // namespace cc
