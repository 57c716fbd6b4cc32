/*
 * Takes a new engine to the splash scene in a fixed order: tables, then the engine's systems, then
 * the scenes. The tables are read for the check alone, as their results are dropped here. One
 * flag, whether the window is offscreen, decides between real devices and ones that work in
 * memory.
 */
#include "content/launch.h"

#include "content/scenes/scene_list.h"
#include "content/screens/service_screens.h"
#include "core/car/car_settings.h"
#include "core/level_table.h"
#include "core/saved_keys.h"
#include "core/scene_index.h"
#include "core/vantor_properties.h"
#include "garage/car_table.h"
#include "garage/pit_lane_table.h"
#include "garage/price_table.h"
#include "menu/menu_table.h"
#include "modes/drag/drag_table.h"
#include "platform/ads/house_ads.h"
#include "platform/audio/mixer.h"
#include "platform/base/heap.h"
#include "platform/bridge/system_bridge.h"
#include "platform/input/window_events.h"
#include "platform/render/screen.h"
#include "platform/store/saved_state.h"
#include "rewards/daily_goals.h"
#include "services/service_table.h"
#include "world/fps_overlay.h"
#include "world/pick_up_table.h"
#include "world/traffic_table.h"

namespace cc {
namespace {

// A designer's slip should stop the game at once, not in the scene that first reads the table.
void readTables() {
  carTable();
  priceTable();
  trafficTable();
  pickUpTable();
  pitLaneTable();
  serviceTable();
  levelTable();
  dailyGoalTable();
  dragTable();
  menuTable();
  QJ_VantorProperties::Instance();
  WVB_Settings::Instance();
}

void installSystems(const LaunchOptions& options) {
  // The default LaunchOptions are offscreen, which gives no WindowEvents, a Mixer that plays to
  // Memory and a SystemBridge that records.
  const bool atDesk = !options.window.offscreen;
  // An empty folder means no SavedState is installed at all.
  if (!options.saveFolder.empty()) engine().install<SavedState>(options.saveFolder);
  engine().install<DeviceProfile>(options.device);
  engine().install<Renderer>(options.window);
  if (atDesk) engine().install<WindowEvents>();
  engine().install<Mixer>(atDesk ? Mixer::Output::Device : Mixer::Output::Memory);
  engine().install<SystemBridge>(atDesk ? SystemBridge::Mode::Desktop : SystemBridge::Mode::Record);
  engine().install<HouseAds>(options.adsInStock);
}

}  // namespace

void launchGame(const LaunchOptions& options) {
  heap::returnFreedMemory();
  readTables();
  installSystems(options);
  // The level is a saved choice, so it is read after installSystems has put SavedState and the
  // Renderer in place.
  screen::setQualityLevel(saved::QUALITY.index(screen::kQualityLevels));
  addServiceScreens();
  addScenes();
  if (options.showFps) newObject("Fps")->add<Fps1>();
  // Loading by index needs the scenes that addScenes has just added, so this stays last.
  scenes::load(sceneIndex::kSplash);
}

}  // namespace cc
