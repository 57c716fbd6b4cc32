#pragma once

#include "platform/scene/event.h"
#include "platform/ui/image.h"

namespace cc {

class Animator;
class Camera;
class QJ_AIHandler;
class Text;

// The run's interface flow: the start, the pause menu, and the small panels that come and go.
class QJ_OptionsHandler : public Component {
 public:
  static constexpr float kToastRestX = 233.25f;
  static constexpr int kOutrunCoins = 100;  // the gold of an outrun win

  static inline Ref<QJ_OptionsHandler> instance;

  static inline Event<> onPressGameStartButton;
  static inline Event<Ref<Object>> OnRaceAccept, OnRaceStart, OnRaceDecline;  // with the racer
  static inline Event<std::string> OnRaceEnd;                                 // with the winner, "Player" or "AI"
  static inline Event<> OnGetGoldCoin;
  static inline Event<> OnHeliBack;

  Ref<Object> Mobilebuttons;  // the driving controls
  Ref<Object> QJstats;        // the HUD
  Ref<Camera> QJcamera;       // the follow camera
  Ref<Object> countdown;
  Ref<Animator> countDownAnimator;
  Ref<Object> StartPanelForEndlessOnly;  // the start boost panel, where the scene has one
  Ref<Image> crashImage;
  Ref<Object> aiInvitationPanel;      // where the scene has racers
  Ref<Object> playerInvitationPanel;  // the player's own challenge; child 1 names the racer

  // The outrun race (options_race.cpp).
  Ref<Text> aiInvitationText;
  Ref<Text> playerInvitationText;
  Ref<Object> distanceBar;  // the parent of DistanceImage
  Ref<Text> DistanceText;
  Ref<Image> DistanceImage;  // a radial fill, full when the race is decided
  Sprite RedSprite, GreenSprite;
  Ref<Object> Message;        // child 0: the player leads, child 1: the racer leads
  Ref<Object> raceEndPanel;   // with a tween
  Ref<Text> raceEndText;      // the result
  Ref<Object> raceEndReward;  // hidden after a loss
  Ref<Object> winRacepanal;
  Ref<Text> opponentName;

  Ref<Object> pausedMenu;
  Ref<Object> pausedButtons;
  Ref<Object> optionsMenu;
  Ref<Object> quitMenu;           // asks before the game closes
  Ref<Object> pausedGoalsButton;  // optional; levels and drag races hide it

  Ref<Object> PitDangerPanel;
  Ref<Image> HeliTimer;
  Ref<Object> FireWheelPanel;
  Ref<Object> SurpriseShow;
  Ref<Image> surpriseImage;
  std::vector<Sprite> SurpiseItemsSprites;
  Ref<Object> WordParentObject;
  Ref<Image> WordFullImage;
  Ref<Image> WordEmptyImage;
  std::vector<Sprite> WordFullSprites;
  std::vector<Sprite> WordEmptySprites;
  Ref<Object> SeasonParentObject;
  Ref<Text> seasonCountText;

  Ref<Object> objectiveShowTxt;  // the toast of a daily goal, with its three parts
  Ref<Object> goalPlate;
  Ref<Object> goalTick;
  Ref<Text> goalText;
  std::function<std::string(int goal)> describeGoal;  // one of today's goals

  bool FireWheelBool = false;  // the first fire wheel is being explained

  // options_handler.cpp
  void OnPressStartButton();
  void RestartGame();
  void MainMenu();
  void OnQuitYes();
  void ChangeCamera();
  void camerachange();
  bool inHoodView() const { return cameraSwitchCounter == 1; }
  void leaveHoodView();
  void ResetTimeScale();
  void GamesLink(const std::string& link);
  void OnPressNextPitButton();

  // options_pause.cpp
  bool canPause() const;
  void ResumeGame();
  void endSlowMotion();
  void OptionsMenu(bool open);
  void QuitMenu();
  // Puts the quit prompt away and gives back the sound and the time.
  void OnQuitNo();

  // options_panels.cpp
  void CompleteCutScene();

  // options_race.cpp
  void OnAiInvitationAccept();
  void OnAiInvitationDecline();
  void PlayerInviteRacers();
  void InviteClick(Ref<Object> panel);
  void ResetCam();
  void StartRaceAtStart();
  // The player's challenge: the nearest racer that can be raced, and the panel that asks.
  Ref<QJ_AIHandler> racerToChallenge() const;
  void ChallengeRacer();
  bool racing() const { return raceStart && ai; }
  Ref<Object> racer() const { return ai; }

 private:
  // options_handler.cpp
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  Routine WaitForGameStart();
  void timeHeliStay();
  void OnCrashed();
  void OnRevive();
  void Hide();
  void Show();
  void ShowPitMessage();

  // options_pause.cpp
  void OnPaused();
  void OnResumed();
  Routine ShowPausedButtons();
  // Ends a slow motion, and with it a race's countdown when `startsRace`.
  Routine TimerCoroutine(bool startsRace);

  // options_race.cpp
  void OnAiInvitation(Ref<Object> racer, std::string name);
  void raceStep();
  void acceptRace();  // the countdown of an accepted race
  void autoDecline(float ahead);
  bool decideRace(float ahead);
  void clearRace();  // and shows the result
  void resetRace();
  void showDistance(float ahead);
  void showRaceWin();
  void DisableRace();
  void endRaceOnCrash();
  void hideInvitations();
  void closePlayerInvitation();
  Routine SetTimeScale(float target, float wait, Ref<Object> panel);

  // options_panels.cpp
  void OnSurprisePicked(Ref<Object> met, int kind);
  void OnWordHuntPicked();
  void OnSeasonHuntPicked();
  void OnFireBoostPicked();
  Routine WordSettingForStart();
  Routine FireWheelCutScene();
  Routine FireWheelEndScene();
  void DailyGoalAnim(int goal);
  Routine ShowGoalToast();

  float tempTimer = 0;          // seconds spent in the helicopter's circle
  int cameraSwitchCounter = 0;  // 1 in the bonnet view
  RoutineId pauseRoutine{};
  RoutineId toastRoutine{};

  Ref<Object> ai;      // the racer of the pending or running race
  Ref<Object> beaten;  // the racer of the last outrun win, which its panel names and holds still
  bool raceAccept = false;
  bool raceStart = false;
  bool isInviteClick = false;  // the player's own invitation is open
  float timer = 0;             // seconds of the running race
  std::string minutes = "00", seconds = "00";
  bool once1 = true, once2 = true;  // which leader message was switched on last
};

}  // namespace cc
