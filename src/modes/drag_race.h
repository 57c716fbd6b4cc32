#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/statics.h"

namespace cc {

class Animator;
class AudioSource;
class Control;
class GrabPass;
class Image;
class needleCollider;
class NoiseMotion;
class ObjectShake1;
class ParticleSystem;
class QJ_PlayerHandler;
class SmoothFollow;
class Text;
class WVB_CarControllerV3;
class WVB_Chassis;

// Stages a drag race from the roll to the line until the finish, and grades the player's start and shifts. Every
// world has one; in other modes it needs no fields and switches itself off.
class DragRace : public Component {
 public:
  enum Stage { kRollingIn, kBurnout, kRacing };

  static constexpr float kStartLineZ = 130;
  static constexpr float kBurnoutSeconds = 6.75f;  // before the countdown
  static constexpr float kCountdownSeconds = 4.15f;
  static constexpr float kTierFinishShift = 25000;  // in the units of the finish line's parent

  static inline Static<int> RaceStarted{kRollingIn};
  static inline Static<bool> r2{false};  // the countdown has begun

  // The strip.
  std::vector<Prefab> enemyCars;
  Ref<Object> enemySpawnPosition;
  Ref<Object> FinishLine, FinishLineAssets;
  std::function<Ref<ParticleSystem>(Ref<Object> tyre)> particleTireScreaching;
  AudioClip ScreachingSound, blowout, gearShift;

  // The main camera, its shake and its sway on the start line.
  Ref<SmoothFollow> sm;
  Ref<ObjectShake1> obs;
  Ref<NoiseMotion> brw_start;

  // The interface.
  Ref<Object> race, EndlessMeter;  // the highway's buttons and its tachometer
  Ref<Object> blackOutScreen, statsWindow, Counter;
  Ref<Object> Pedal;  // shown during the burnout
  Ref<Image> ScreachingWheel;
  Ref<Object> GearButtons, outer1, outer2, MPH;
  Ref<Object> nos, nosUIeffect, nosUIpressedeffect;
  Ref<GrabPass> BlurObject;
  Ref<Image> PlayerDistance, EnemyDistance;
  Ref<needleCollider> NC;
  Ref<Control> GearUp;
  Ref<Object> GearupOuline, PerfectshiftDot, GoodshiftDot;
  Ref<Animator> GearupShifteranim;
  Ref<Object> hand;
  Ref<Text> tutText;

  // State.
  Ref<WVB_CarControllerV3> PlayerCar, enemCar;  // bound half a second in
  Ref<Object> OpponentCar;
  float EngineTorque = 0;  // these two are the opponent's
  float Maxspeed = 0;
  bool isTutorial = false;
  float raceSeconds = 0;  // stops when the player finishes

  DragRace();

  // drag_start.cpp
  void ThrottleSetter(int open);
  void ShowFlames();
  void SerRaceStart(int stage) { RaceStarted = stage; }
  void ResetFar();
  void StartCounter();
  void StartingBoost();

  // drag_grading.cpp
  void ChangeGear();
  Routine FinishText(float seconds);
  void ShowBoostUIEffect();

  // drag_hints.cpp
  void ChangeGearTutorial();
  void GearUpOnBoarding();
  void NosTutorial();
  void DisableNosTut();
  bool waitsForShift() const { return shiftHintHoldsTime; }

  static void PlayClipAt(const AudioClip& clip, vec3 position, float volume);

 private:
  // One car's rear wheels, spinning on the spot.
  struct Burnout {
    std::array<Ref<Object>, 2> tyres;
    std::array<Ref<ParticleSystem>, 2> smoke;
    Ref<AudioSource> SlipSound;
    bool throttle = false;
    float currentSpeed = 0;  // degrees per second

    void run(float slowing);
    void turnTyres() const;
    void setSmoking(bool smoking) const;
  };

  // drag_race.cpp
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void setUpCamera();
  void setUpInterface();
  void spawnOpponent();
  void st2();
  void bindPlayer(Ref<WVB_CarControllerV3> car);
  void bindOpponent(Ref<WVB_CarControllerV3> car);
  void bindTyres(Burnout& burnout, const WVB_CarControllerV3& car) const;
  void showProgress();

  // drag_start.cpp
  void rollIn();
  void lineUp();
  void burnRubber();
  void coolTyres();
  Routine BlipOpponent();
  Routine BlipPlayer();
  Routine StartRace();
  void releaseCamera();
  Routine CheckLead();
  void startBrw();
  void BrowninanEnab();
  void smoothEnab();
  void newvar();

  // drag_grading.cpp
  bool gradeStart();  // true for a perfect one
  void showGrade(const char* words);
  void offerNos();

  // drag_hints.cpp
  bool mayHint() const;
  void showHint(const std::string& words);
  void hideHint();
  void endShiftHint();

  Burnout playerBurnout, enemyBurnout;
  Ref<QJ_PlayerHandler> thisPlayer;
  Ref<NoiseMotion> brw;  // the player's body
  Ref<WVB_Chassis> chss;
  Ref<Object> dt;  // the camera point
  Ref<ParticleSystem> ex1, ex2;
  bool pedalTaken = false;
  bool reduce = false;  // the player's wheel spin may die away
  bool slow = false;    // the tutorial's gear hint is waiting
  bool gearUpOnboardingCheck = false;
  bool shiftHintHoldsTime = false;
  bool teachingNos = false;
};

}  // namespace cc
