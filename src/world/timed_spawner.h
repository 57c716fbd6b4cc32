#pragma once

#include "platform/scene/statics.h"
#include "world/spawner.h"

namespace cc {

class HeliScript;
class ViolationLane;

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

  PickUpKind WordHunt, SeasonHunt;  // a letter shows in the TextMesh below its pick-up
  bool isWordsHunt = false;
  bool isSeasonHunt = false;
  Ref<ViolationLane> VoilationLane;  // these two in endless runs only
  Ref<HeliScript> Heli;
  AudioClip HeliViolationAudio;

  // It takes a letter off the word before the word's panel hears of the pick.
  int order() const override { return -1; }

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

  // timed_spawner_hunts.cpp
  void startHunts();
  void WordSetting2();
  void getNewWord();
  void runHunts();
  void OnWordHuntPicked(Ref<Object> met);
  void OnSeasonHuntPicked(Ref<Object> met);

  // timed_spawner_violation.cpp
  void listenToHelicopter();
  void LateUpdate() override;
  void runViolationLane();
  void introduceViolationLane();
  void closeAnotherLane();
  void closeLane(float x, float z);
  void OnHeliViolation();
  void HeliBack() { heliOnce1 = false; }
  void abandonIntro();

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

  Schedule letters{true, 44};
  Schedule seasonItems{true, 54};
  Ref<Object> InstantiatedWordHunt;
  Ref<Object> InstantiatedSeasonHunt;
  std::string currentWord;  // the letters still to collect
  int WordCounter = 0;      // these two: picked in this run
  int SeasonHuntCounter = 0;
  bool heliOnce = false;  // the first violation lane has been placed
  bool introPlayed = false;
};

}  // namespace cc
