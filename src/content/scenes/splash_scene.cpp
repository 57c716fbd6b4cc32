#include "content/kit/ui.h"
#include "content/scenes/scene_list.h"
#include "content/screens/poster.h"
#include "content/sounds/sounds.h"
#include "core/audio_manager.h"
#include "core/loading_splash.h"
#include "core/scene_index.h"
#include "core/splash_script.h"
#include "core/vram_get.h"
#include "platform/audio/audio_source.h"
#include "rewards/daily_goals.h"
#include "services/ad_initialize.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/game_time.h"
#include "services/leaderboard_manager.h"
#include "services/service_table.h"

namespace cc {
namespace {

void addMusic() {
  const auto source = newAudioSource({}, {.name = "Music", .clip = clip(Sound::Music), .loop = true});
  source->playOnEnable = true;
  // The music has a slider of its own.
  source->ignoreListenerVolume = true;
  source->object()->add<AudioManager>();
}

void addServices() {
  const ServiceTable& table = serviceTable();
  newObject("AdsManager")->add<AdsManager>()->recordEventsOnce = table.recordEventsOnce;
  const auto adStart = newObject("AdStart")->add<adInitialize>();
  adStart->admobRewardedVideo = table.rewardedUnit;
  adStart->isTesting = table.testingAds;

  const auto boards = newObject("Leaderboards")->add<LeaderboardManager>();
  boards->leaderboardExperiencepoints = table.totalScoreBoard;
  boards->leaderboardPlayerLevel = table.playerLevelBoard;

  // The analytics manager is first looked for at an ad, long after this scene: the clock's object carries it there.
  const auto clock = newObject("Analytics");
  clock->add<GameTime>();
  clock->add<FirebaseAnalyticsManager>();
}

// What lives for the whole launch.
void addManagers() {
  newObject("NeverSleep")->add<NeverSleep>();
  newObject("DailyGoals")->add<DailyGoalsGlobal>();
  addMusic();
  addServices();
}

// Seen when the video is skipped, or over before the menu is ready.
void addTitleCard() {
  const Ui ui("Splash");
  ui.image(posterOf(sceneIndex::kMenu), vec2(0)).stretch();
  ui.image(sprites::logo(), {600, 240}).at(0, 170);
}

void build() {
  const auto splash = newObject("LoadingSplash");
  splash->add<LoadingSplash>();
  splash->add<VRamGet>();
  newObject("SplashVideo")->add<SplashScript>();
  addManagers();
  addTitleCard();
}

}  // namespace

SceneDefinition splashScene() { return {.buildIndex = sceneIndex::kSplash, .name = "Splash", .build = build}; }

}  // namespace cc
