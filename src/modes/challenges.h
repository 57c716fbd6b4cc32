#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"

namespace cc {

class Animator;
class AudioSource;
class QJ_PlayerHandler;
class Text;
struct ChallengeRule;
struct Objective;

// A level with an objective: a challenge, a fuel level or a crash level. It shows the goal and the counters, judges
// the level in every frame and ends the run when it is won or lost.
class Mode_Challenges : public Component {
 public:
  static constexpr const char* kCrashedReason = "CRASHED...";
  static constexpr const char* kOutOfFuelReason = "Out of fuel";
  static constexpr float kWarningShare = 2.f / 3;  // of the time allowed, after which the timer warns

  static inline Static<int> starsCollected{0};
  static inline Static<bool> brakes{false};  // the player has braked
  static inline Static<bool> complete{false};
  static inline Static<std::string> Reason;  // why the level was failed

  // The counters; a row whose target is 0 stays hidden.
  Ref<Text> starsCollectedLabel, starsCollectedTotal;
  Ref<Text> closeCallLabel, closeCallTotal;
  Ref<Text> timerLabel;
  Ref<Animator> timerAnimator;  // plays "TimePingPong" as the time runs short
  Ref<AudioSource> timerSound;
  Ref<Text> scoreLabel;
  Ref<Text> stretchLabel;  // the kilometres kept on the left, in a level that counts them
  Ref<Object> bg;          // behind the counters
  Ref<Text> desc, des02;
  Ref<Text> headingLabel;                     // the results' title
  Ref<Text> reasonLabel;                      // beside it
  Ref<Object> challengeDescriptionContainer;  // the objective, shown before the start
  Ref<Text> levelTitleLabel;                  // which level it is
  Ref<Text> challengeDesText;
  Ref<Object> playerSpawnPosition;
  Prefab starModel;
  std::vector<float> lanes;  // x of the four lanes

  float timer = 0;
  bool once = false;           // the level is decided
  int currentChallengeNo = 0;  // the level's row

  static std::string clockText(float secondsLeft);

  void ChallengeComplete(int levelNumber);
  void ChallengeFailed();

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  const Objective& currentObjective() const;
  void showCounters();
  void judgeFuelLevel();
  void judgeChallenge();
  float challengeClockRate(const ChallengeRule& rule) const;
  void trackLeftStretch();
  void fail(std::string reason);
  void endRun(bool won);
  void warnOnce();
  void OnNearMiss();
  void OnStarCollected();
  Routine SpawnStars(float ahead);

  Ref<QJ_PlayerHandler> thisPlayer;
  double TimeSpent = 0;  // the clock when the scene loaded
  bool once1 = false;    // the timer has warned
  bool startCoroutine = false;
  float tempDistance = 0;  // where the car last crossed to the left
  bool onLeft = false;
};

}  // namespace cc
