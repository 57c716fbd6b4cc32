/*
 * Prepares the sound volume, the camera link and the clock for a run, and answers the pause,
 * resume and camera buttons.
 */
#include "core/general.h"

#include "core/game_mode.h"
#include "core/options_handler.h"
#include "core/saved_keys.h"
#include "core/smooth_follow.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"
#include "services/ads_manager.h"

namespace cc {

void General::Awake() {
  // On a track smoothFollow stays empty, and ChangeCamera then does nothing.
  if (!isGameMode(GameMode::Track)) smoothFollow = Camera::main()->get<SmoothFollow>();
  if (saved::VOLUME.exists()) AudioListener::setVolume(saved::VOLUME.get());
  policeChaseSpeed = maxPoliceChaseSpeed;
}

void General::Start() {
  Time::setTimeScale(1);
  ResumeButton();
  gameOver = false;
}

void General::Update() {
  // gameOver may stay set for many frames; the exchange lets only the first of them send the
  // event.
  if (gameOver && !std::exchange(once, true)) analytics::send("GameOver-AdsCount");
}

void General::PauseButton() {
  if (QJ_OptionsHandler::instance->canPause()) Time::setTimeScale(0);
  AdsManager::setGamePaused(true);
}

void General::ResumeButton() { AdsManager::setGamePaused(false); }

void General::ChangeCamera() {
  static constexpr float kViewHeights[] = {2.3f, 1.2f, 1.5f};
  if (!smoothFollow) return;
  // The view goes 0, 1, 2 and back to 0, so from view 0 the height drops from 2.3 to 1.2, then
  // rises to 1.5.
  SmoothFollow::firstCam = (SmoothFollow::firstCam + 1) % int(std::size(kViewHeights));
  smoothFollow->height = at(kViewHeights, SmoothFollow::firstCam);
  smoothFollow->distance = smoothFollow->camDis;
}

}  // namespace cc
