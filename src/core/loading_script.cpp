/*
 * Stores a build index, shows the loading scene, and from there loads the real target in the
 * background while drawing its progress. The index is static because it must outlast the scene
 * change between load() and the new component's Start(). Awake() first applies the saved volume
 * and steering choice.
 */
#include "core/loading_script.h"

#include "core/audio_manager.h"
#include "core/car/car_settings.h"
#include "core/saved_keys.h"
#include "core/scene_index.h"
#include "core/vram_get.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"

namespace cc {
namespace {

constexpr float kSecondsBeforeRun = 0.35f;

void reportMode() {
  // Tested before the mode, so a fuel level is reported as fuel whatever mode is saved.
  if (saved::fuelScene.get() == 1) return analytics::send("Fuel_Mode_V13.4", {{"fuel_index_v13.4", 1}});
  switch (GameMode(saved::analysismode.get())) {
    case GameMode::Drag: return analytics::send("Drag_Mode_v13.4", {{"dragtrack", 1}});
    case GameMode::Challenge: return analytics::send("Challenge_Mode_v13.4", {{"challengetrack", 1}});
    case GameMode::Endless: return analytics::send("Endless_Mode_v13.4", {{"endlesstrack", 1}});
    case GameMode::TrafficRace: return analytics::send("Racing_Mode_V13.4", {{"racing_index_v13.4", 1}});
    default: return;
  }
}

}  // namespace

void LoadingScript::load(int buildIndex) {
  leveltoload = buildIndex;
  reload();
}

void LoadingScript::reload() { scenes::load(sceneIndex::kLoadingName); }

int LoadingScript::target() {
  // The swap leaves leveltoload alone, so CurrentLevel keeps the world that was asked for.
  if (VRamGet::LowEndDevice && leveltoload == sceneIndex::kDay) return sceneIndex::kCountryside;
  if (VRamGet::LowEndDevice && leveltoload == sceneIndex::kNight) return sceneIndex::kSnow;
  return leveltoload;
}

void LoadingScript::Awake() {
  if (const auto music = AudioManager::Instance; music && music->audioSource) {
    music->audioSource->volume = saved::MusicVolume.get();
  }
  AudioListener::setPaused(false);
  WVB_Settings::Instance().useAccelerometerForSteering = saved::ControllerType.get() == 0;
  const Ref<AdsManager> ads = AdsManager::Instance();
  // The exchange clears the flag as it reads it, so later loading screens send nothing until it is
  // set again.
  if (ads && std::exchange(ads->recordEventsOnce, false)) reportMode();
}

void LoadingScript::Start() {
  instance = this;
  saved::CurrentLevel.set(leveltoload);
  Time::setTimeScale(1);
  startRoutine(loadTarget());
}

Routine LoadingScript::loadTarget() {
  // This wait adds to loadingTimer: with a timer of 1, a run waits 1.35 seconds and the menu 1.
  if (leveltoload != sceneIndex::kMenu) co_await Seconds(kSecondsBeforeRun);
  co_await Seconds(loadingTimer);
  co_await NextFrame();
  const std::shared_ptr<SceneLoad> load = scenes::load(target());
  // Holds the new scene back until the progress reaches kReadyProgress; the loop then releases it
  // and keeps drawing until the load is done.
  load->allowActivation = false;
  while (!load->done) {
    progressText->text = fmt::format("{}%", int(load->progress * 100));
    progressBar->setFillAmount(load->progress);
    if (load->progress >= SceneLoad::kReadyProgress) load->allowActivation = true;
    co_await NextFrame();
  }
}

}  // namespace cc
