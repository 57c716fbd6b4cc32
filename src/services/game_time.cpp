/*
 * Adds up frame time while the application has focus, and sends the running total whenever focus
 * is lost and at quitting.
 */
#include "services/game_time.h"

#include "platform/analytics/analytics.h"

namespace cc {

void GameTime::Start() { analytics::send("Splash_v1292"); }

void GameTime::Update() {
  if (!paused) tim += Time::deltaTime();
}

void GameTime::OnApplicationFocus(bool focused) {
  paused = !focused;
  if (paused) report();
}

void GameTime::report() const { analytics::send("GameTime_v1292", {{"time", tim}}); }

}  // namespace cc
