#pragma once

#include "core/dynamic_score_displayer.h"
#include "platform/scene/event.h"
#include "platform/scene/statics.h"

namespace cc {

class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class WVB_CarControllerV3;

// The player's run: lives, score and near misses, what contacts cost, pick-ups and power-ups, the crash and the
// revive. It sits on the car's root, beside the controller and the body.
class QJ_PlayerHandler : public Component {
 public:
  using Side = QJ_DynamicScoreDisplayer::Side;
  using PickEvent = Event<Ref<Object>>;  // the collider's object, whose parent is the pick-up
  enum Surprise { kSurpriseFireBoost = 1, kSurpriseNos, kSurpriseMagnet };

  static constexpr int kFullLives = 10;
  static constexpr int kLowLives = 3;  // from here down the car smokes
  static constexpr float kPowerUpSeconds = 15;
  static constexpr float kCostlySpeed = 110;  // a slower hit costs no life

  static inline Ref<QJ_PlayerHandler> instance;
  static inline Static<bool> collisionOccured{false};  // a crash waits to be announced
  static inline Static<bool> isRevive{false};          // the crashed car waits for a revive or the results
  static inline Static<bool> GoldenNOS{false};

  static inline Event<Ref<QJ_PlayerHandler>> OnPlayerSpawned, OnPlayerDied;
  static inline Event<Ref<QJ_PlayerHandler>, int, Side> OnNearMiss;  // with its points
  static inline Event<int> OnCarHit;                                 // with the lives left
  static inline PickEvent OnGoldCoinPicked, OnSilverCoinPicked, OnBoosterActivated, OnGBoosterActivated, OnCardPicked,
      OnFuelPicked, OnHealthPicked, OnFireBoostPicked, OnGhostPicked, OnShieldPicked, OnMagnetPick, OnMagicBoxPick,
      OnWordHuntPick, OnSeasonHuntPick;
  static inline Event<Ref<Object>, int> OnSurprisePick;
  static inline Event<> OnFireBoostOff, OnGhostOff, OnShieldOff, OnMagnetOff;
  // The smashed collider's object, and whether more than two seconds of the fire boost remain.
  static inline Event<Ref<Object>, bool> OnWreck;
  static inline Event<> OnWreckOff, heliViolation, jammerHitDone, OnHelCircleTrigger;

  Ref<Object> bodyCollider;  // changes layer while the car blinks
  Ref<ParticleSystem> collisionParticleL;
  Ref<ParticleSystem> collisionParticleR;
  Ref<Object> smokeParticle;
  Ref<Object> FireBoostParticles;
  Ref<Object> hoodCamera;
  Prefab CutSceneCar;  // its first child is the police look
  float WaitForMagnet = 7;

  Ref<WVB_CarControllerV3> carController;
  Ref<Rigidbody> rigid;
  Ref<Object> ChildCar;  // the cut-scene car now shown

  float speed = 0;         // km/h
  float distance = 0;      // kilometres
  float GoalDistance = 0;  // metres
  float score = 0;
  int combo = 0;
  int nearMisses = 0;
  float highSpeedCurrent = 0;  // these four in seconds
  float highSpeedTotal = 0;
  float opposideDirectionCurrent = 0;
  float opposideDirectionTotal = 0;
  int livesCount = kFullLives;
  int perfectShift = 0;
  int goodShift = 0;
  int perfectStart = 0;
  int goodStart = 0;

  bool gameOver = false;
  bool isBlink = false;
  bool raceAccept = false;
  bool raceStart = false;
  Ref<Object> ai;
  bool Checkpoint = false;  // the car stands in the pit lane
  bool HeliStayBool = false;
  bool HeliAttackBool = false;
  bool HeliJammerCrash = false;

  bool FireBoostOn = false;
  bool ghostOn = false;
  bool shieldOn = false;
  bool magnetPicked = false;
  float fireBoosterTime = 0;  // seconds left
  float WaitForFireBoost = kPowerUpSeconds;
  float waitForGhost = kPowerUpSeconds;
  float waitForShield = kPowerUpSeconds;

  QJ_PlayerHandler();

  bool gameStarted() const;
  // Also in the moments between a mode ending the run and the game over.
  bool runEnded() const { return gameOver || isInvoking("delayfail"); }
  // Ends the run without a crash.
  void OnGameOver(float delayTime = 0);
  // A level that forbids the brake counts the distance again from here.
  void restartDistance() { travelledMetres = distance = 0; }
  void CheckPoliceChild();
  void AutoFireBoostOn();

 private:
  // The traffic on one side of the car.
  struct Flank {
    Ref<Object> beside;
    Ref<Object> scraped;  // passing this one is no near miss
  };

  // player_handler.cpp
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void countTravel();
  void keepMoving();
  void pushOff();
  void showMeshes(bool shown);
  void stepShake();
  void startShake(float seconds);
  void OffShake();
  void OnRaceAccept();
  void OnRaceStart(Ref<Object> racer);
  void OnRaceDecline(Ref<Object> racer);
  void OnRaceEnd();
  void chkpointEntered();
  void chkpointExt();
  void setDriving(bool driving);

  // player_contacts.cpp
  void LateUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  void watchFlank(Flank& flank, vec3 origin, Side side);
  void countNearMiss(Side side);
  void hitFront(Ref<Collider> other);
  void loseLife();
  void startBlink();
  void ReSpawn();

  // player_crash.cpp
  void crash();
  void freezeCrashed();
  void OnCrashed();
  void setTryCarHeight();
  void endCutScene();
  void OnRevive();
  void OnCancelRevive();
  void delayfail();

  // player_pick_ups.cpp
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerStay(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
  bool collect(Ref<Object> met);
  void pickSeasonItem(Ref<Object> met);
  void pickNos(Ref<Object> met);
  void pickGoldenNos(Ref<Object> met);
  void pickFireBoost(Ref<Object> met);
  void pickGhost(Ref<Object> met);
  void pickShield(Ref<Object> met);
  void pickMagnet(Ref<Object> met);
  void pickSurprise(Ref<Object> met);
  void violateLane(Ref<Object> lane);
  void hitByJammer();
  void smash(Ref<Object> met);
  void SetTimeScale();
  void AutoFireBoostOff();
  void AutoGhostOff();
  void AutoShieldOff();
  void AutoMagnetOff();

  Ref<Object> target;  // the camera point, which the shake moves
  std::vector<Ref<MeshRenderer>> hiddenMeshes;
  Flank leftFlank;
  Flank rightFlank;
  dvec3 previousPosition{0};
  double travelledMetres = 0;
  float comboTime = 0;
  float nearMissRadius = 2;
  bool shake = false;
  bool dragrace = false;
  bool onEndlessRoad = false;
  bool GhostEventCheck = false;  // these two: its use has been reported
  bool SheildEventCheck = false;
};

}  // namespace cc
