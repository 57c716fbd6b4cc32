/*
 * Sets the frame rate and the first saved values at launch, then opens the menu after two seconds.
 * The device tier is applied at 0.45 seconds, ahead of that load.
 */
#include "core/loading_splash.h"

#include "core/device_tier.h"
#include "core/saved_keys.h"
#include "core/scene_index.h"
#include "platform/analytics/analytics.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"

namespace cc {
namespace {

constexpr float kSecondsToTier = 0.45f;
constexpr float kSplashSeconds = 2;
constexpr float kFirstStartSeconds = 0.5f;
constexpr int kTutorialDone = 2;

void writeFirstValues() {
  saved::GameMode.set(int(GameMode::Endless));
  saved::fuelScene.set(0);
  saved::analysismode.set(0);
  saved::Tutorial.set(kTutorialDone);
  saved::GarageCarSelect_Tutorial.set(kTutorialDone);
}

}  // namespace

void LoadingSplash::Awake() {
  analytics::send("Game_Start_v13.4", {{"gamestart", 1}});
  Time::setTargetFrameRate(device::refreshRate());
}

void LoadingSplash::Start() {
  // This key marks an install that already has its values. writeFirstValues() writes it too, so
  // later launches keep the player's choices.
  if (!saved::fuelScene.exists()) writeFirstValues();
  saved::ReviveCount.set(0);
  after(kSecondsToTier, applyDeviceTier);
  // Holds the earlier launches for now: after four of them it reads 4 until loadMenu() makes it 5.
  sessionCount = saved::SessionCount.get();
  scenes::warmUp(sceneIndex::kMenu);
  startRoutine(loadMenu());
}

Routine LoadingSplash::loadMenu() {
  co_await Seconds(kSplashSeconds);
  if (!std::exchange(loading, true)) {
    saved::SessionCount.add(1);
    sessionCount = saved::SessionCount.get();
  }
  scenes::load(sceneIndex::kMenu);
}

void FirstStartScene::Start() {
  after(kFirstStartSeconds, [] { scenes::load(sceneIndex::kMenu); });
}

}  // namespace cc
