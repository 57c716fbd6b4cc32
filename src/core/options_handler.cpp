/*
 * Ties the run's events to its panels and driving controls. Start() begins the countdown routine
 * unless the run waits for the start button, in which case OnPressStartButton() does. The controls
 * stay hidden until that routine calls Show(), and pit stops, danger messages and revives hide or
 * show them again. Each Update() times the stay in the helicopter's circle, then advances the
 * outrun race.
 */
#include "core/options_handler.h"

#include "core/game_mode.h"
#include "core/game_over_panel.h"
#include "core/game_play_handler.h"
#include "core/level_analytics.h"
#include "core/multi_view_camera.h"
#include "core/player_handler.h"
#include "core/smooth_follow.h"
#include "garage/check_point.h"
#include "modes/ai_handler.h"
#include "modes/start_timer.h"
#include "platform/analytics/analytics.h"
#include "platform/bridge/bridge.h"
#include "platform/render/camera.h"
#include "platform/scene/animator.h"
#include "rewards/daily_goals_script.h"

namespace cc {
namespace {

constexpr float kHeliStaySeconds = 3;

float secondsUntilControls(GameMode mode) {
  return mode == GameMode::Drag ? 0.01f : mode == GameMode::Challenge ? 9 : 3.8f;
}

}  // namespace

void QJ_OptionsHandler::Awake() {
  instance = this;
  // These two are registered under text names, so a renamed method must keep its string for
  // whoever calls it by name.
  registerCall("showRaceWin", &QJ_OptionsHandler::showRaceWin);
  registerCall("DisableRace", &QJ_OptionsHandler::DisableRace);
}

void QJ_OptionsHandler::OnEnable() {
  listen(QJ_GamePlayHandler::OnPaused, &QJ_OptionsHandler::OnPaused);
  listen(QJ_GamePlayHandler::OnResumed, &QJ_OptionsHandler::OnResumed);
  listen(QJ_GameOverPanel::OnCrashed, &QJ_OptionsHandler::OnCrashed);
  listen(QJ_GameOverPanel::OnRevive, &QJ_OptionsHandler::OnRevive);
  listen(QJ_PlayerHandler::OnSurprisePick, &QJ_OptionsHandler::OnSurprisePicked);
  listen(QJ_PlayerHandler::OnWordHuntPick, &QJ_OptionsHandler::OnWordHuntPicked);
  listen(QJ_PlayerHandler::OnSeasonHuntPick, &QJ_OptionsHandler::OnSeasonHuntPicked);
  listen(QJ_PlayerHandler::OnFireBoostPicked, &QJ_OptionsHandler::OnFireBoostPicked);
  listen(DailyGoalsScript::dailyGoal, &QJ_OptionsHandler::DailyGoalAnim);
  listen(SmoothFollow::ShowDangerMessage, &QJ_OptionsHandler::ShowPitMessage);
  listen(CheckPoint::checkpointstart, &QJ_OptionsHandler::Hide);
  listen(CheckPoint::checkpointend, &QJ_OptionsHandler::Show);
  listen(QJ_AIHandler::OnAiInvitationSend, &QJ_OptionsHandler::OnAiInvitation);

  Mobilebuttons->setActive(false);
  reportLevelStart();
}

void QJ_OptionsHandler::Start() {
  const bool track = isGameMode(GameMode::Track);
  countdown->setActive(!track);
  if (StartPanelForEndlessOnly && !track) StartPanelForEndlessOnly->setActive(false);

  QJ_GamePlayHandler& run = *QJ_GamePlayHandler::Instance();
  // Copied before the event goes out, so a listener that changes the flag can't alter the choice
  // below.
  const bool waitsForButton = run.waitsForStartButton;
  onPressGameStartButton.raise();
  if (!waitsForButton) startRoutine(WaitForGameStart());
  startRoutine(WordSettingForStart());
  // Cleared after the event, so its listeners can still see the value the run began with.
  run.tutorialGameStart = false;
}

void QJ_OptionsHandler::OnPressStartButton() {
  analytics::send("DailyGoals_StartBtn");
  onPressGameStartButton.raise();
  startRoutine(WaitForGameStart());
}

Routine QJ_OptionsHandler::WaitForGameStart() {
  Time::setTimeScale(1);
  countDownAnimator->setEnabled(true);
  // Read before the wait, so the delay and the steps after it go by the same mode.
  const GameMode mode = savedGameMode();
  co_await Seconds(secondsUntilControls(mode));
  if (mode == GameMode::TrafficRace) StartRaceAtStart();
  Show();
  if (mode == GameMode::Challenge) StartTimer::st = true;
}

void QJ_OptionsHandler::Update() {
  if (!QJ_PlayerHandler::instance) return;
  timeHeliStay();
  // Goes before the revive check, because it may switch the timer image back on, which a revive
  // must hide.
  if (QJ_PlayerHandler::isRevive) {
    Mobilebuttons->setActive(false);
    HeliTimer->object()->setActive(false);
  }
  raceStep();
}

void QJ_OptionsHandler::timeHeliStay() {
  QJ_PlayerHandler& player = *QJ_PlayerHandler::instance;
  const bool staying = !SmoothFollow::gameOver && player.HeliStayBool && !player.HeliAttackBool;
  // Only an unbroken stay counts, since leaving the circle resets the time to 0. After 1.5 seconds
  // the image is half full.
  tempTimer = staying ? tempTimer + Time::deltaTime() : 0;
  HeliTimer->setFillAmount(tempTimer / kHeliStaySeconds);
  const bool caught = tempTimer >= kHeliStaySeconds;
  HeliTimer->object()->setActive(staying && !caught);
  // Swapping the flags ends the stay, so the next frame resets the timer and the attack isn't
  // triggered again by the same stay.
  if (caught) {
    player.HeliStayBool = false;
    player.HeliAttackBool = true;
  }
}

void QJ_OptionsHandler::RestartGame() { QJ_GamePlayHandler::Instance()->RestartGame(); }
void QJ_OptionsHandler::MainMenu() { QJ_GamePlayHandler::Instance()->MainMenu(); }
void QJ_OptionsHandler::OnQuitYes() { bridge::QuitHelper::Instance().AN_Exit(); }
void QJ_OptionsHandler::ResetTimeScale() { Time::setTimeScale(1); }
void QJ_OptionsHandler::GamesLink(const std::string& link) { bridge::openLink(link); }

void QJ_OptionsHandler::ChangeCamera() {
  if (const auto views = findComponent<MultiViewCamera>()) views->nextView();
}

void QJ_OptionsHandler::camerachange() {
  cameraSwitchCounter = 1 - cameraSwitchCounter;
  QJ_PlayerHandler::instance->hoodCamera->setActive(inHoodView());
  // The two cameras are switched in opposite directions, so the hood camera takes over exactly
  // when the follow camera stops.
  QJcamera->setEnabled(!inHoodView());
}

void QJ_OptionsHandler::leaveHoodView() {
  if (inHoodView()) camerachange();
}

void QJ_OptionsHandler::OnCrashed() {
  // Undoes a slow motion before the race is ended; other modes keep their time scale.
  if (isGameMode(GameMode::TrafficRace) && Time::timeScale() < 1) ResetTimeScale();
  endRaceOnCrash();
}

void QJ_OptionsHandler::OnRevive() {
  // The controls remain visible only once isRevive is false, because Update() hides them in every
  // frame while it is true.
  Show();
  resetRace();
  SmoothFollow::challengeCamStop = true;
}

void QJ_OptionsHandler::Hide() {
  Mobilebuttons->setActive(false);
  HeliTimer->object()->setActive(false);
  // Clearing both flags drops a stay or attack in progress, so the timer starts from 0 afterwards.
  // The player handler must exist by now.
  QJ_PlayerHandler::instance->HeliStayBool = false;
  QJ_PlayerHandler::instance->HeliAttackBool = false;
}

void QJ_OptionsHandler::Show() { Mobilebuttons->setActive(true); }

void QJ_OptionsHandler::ShowPitMessage() {
  // Unlike Hide(), this leaves the helicopter flags alone.
  Mobilebuttons->setActive(false);
  PitDangerPanel->setActive(true);
}

void QJ_OptionsHandler::OnPressNextPitButton() {
  // Listeners run before the controls return and the panel closes.
  OnHeliBack.raise();
  Show();
  PitDangerPanel->setActive(false);
}

}  // namespace cc
