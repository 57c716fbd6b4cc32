// The pause menu's side of QJ_OptionsHandler.

#include "core/game_mode.h"
#include "core/game_play_handler.h"
#include "core/options_handler.h"
#include "core/smooth_follow.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "services/ads_manager.h"

namespace cc {
namespace {

constexpr float kPausedFarClip = 2;  // the menu covers the world, which need not be drawn
constexpr float kAdCountSeconds = 0.15f;
constexpr float kButtonsSeconds = 0.75f;  // a finger that was driving must not hit them
constexpr float kResumeTimeScale = 0.2f;

}  // namespace

bool QJ_OptionsHandler::canPause() const {
  // The helicopter's introduction holds time still by itself, and a resume would let the car run on unseen.
  const bool introducing = SmoothFollow::instance && SmoothFollow::instance->introducingHelicopter();
  return !crashImage->enabled() && !(aiInvitationPanel && aiInvitationPanel->activeSelf()) && !introducing;
}

void QJ_OptionsHandler::ResumeGame() {
  AdsManager::setGamePaused(false);
  if (canPause()) QJ_GamePlayHandler::Instance()->Paused();
}

void QJ_OptionsHandler::OptionsMenu(bool open) {
  optionsMenu->setActive(open);
  pausedButtons->setActive(!open);
}

void QJ_OptionsHandler::QuitMenu() {
  quitMenu->setActive(true);
  pausedButtons->setActive(false);
}

void QJ_OptionsHandler::OnQuitNo() {
  quitMenu->setActive(false);
  AudioListener::setPaused(false);
  ResetTimeScale();
}

void QJ_OptionsHandler::OnPaused() {
  pausedMenu->setActive(true);
  optionsMenu->setActive(false);
  quitMenu->setActive(false);
  pausedButtons->setActive(false);
  if (pausedGoalsButton && (isGameMode(GameMode::Challenge) || isGameMode(GameMode::Drag))) {
    pausedGoalsButton->setActive(false);
  }
  AudioListener::setPaused(true);
  QJ_GamePlayHandler::Instance()->mainCamera->farClipPlane = kPausedFarClip;
  pauseRoutine = startRoutine(ShowPausedButtons());
  analytics::send("GamePause");
}

Routine QJ_OptionsHandler::ShowPausedButtons() {
  co_await RealSeconds(kAdCountSeconds);
  if (scenes::activeName() != "Tutorial") ++QJ_GamePlayHandler::Instance()->adcounter;
  co_await RealSeconds(kButtonsSeconds - kAdCountSeconds);
  pausedButtons->setActive(true);
}

void QJ_OptionsHandler::OnResumed() {
  stopRoutine(pauseRoutine);
  QJ_GamePlayHandler::Instance()->mainCamera->farClipPlane = QJ_GamePlayHandler::kFarClipPlane;
  pausedMenu->setActive(false);
  pausedButtons->setActive(false);
  AudioListener::setPaused(false);
  Time::setTimeScale(kResumeTimeScale);
  startRoutine(TimerCoroutine(false));
}

Routine QJ_OptionsHandler::TimerCoroutine(bool startsRace) {
  co_await Seconds(startsRace ? 0.9f : 0.15f);
  // The countdown after an outrun's win panel has no racer, and starts no race that the goals would count.
  if (startsRace && ai) {
    raceStart = true;
    distanceBar->setActive(true);
    OnRaceStart.raise(ai);
  }
  endSlowMotion();
}

// A wait can run out in the very frame in which the player pauses.
void QJ_OptionsHandler::endSlowMotion() {
  if (!QJ_GamePlayHandler::Instance()->paused) ResetTimeScale();
}

}  // namespace cc
