/*
 * Describes a run's scene to the engine: what to load beforehand and how to put it together.
 * buildBareRun reads the saved mode, then makes the layers, the handlers, the camera and the
 * interface in that order, because later steps use references that earlier ones leave in the
 * RunScene. buildRun adds the world, traffic, pick-ups and mode features on top. Features such as
 * the pit lane and the track race check the mode themselves, so they are called without a test.
 */
#include "content/scenes/run_scene.h"

#include "content/kit/ui.h"
#include "content/models/balloon_model.h"
#include "content/models/car_model.h"
#include "content/models/helicopter_model.h"
#include "content/models/pickup_models.h"
#include "content/models/traffic_model.h"
#include "content/models/world.h"
#include "content/prefabs/drag_cars.h"
#include "content/prefabs/player_car.h"
#include "content/prefabs/road_colliders.h"
#include "content/scenes/drag/drag_scene.h"
#include "content/scenes/run_levels.h"
#include "content/scenes/run_parts.h"
#include "content/scenes/run_pit_lane.h"
#include "content/scenes/run_track.h"
#include "content/scenes/run_traffic.h"
#include "content/screens/results/results.h"
#include "core/game_over_panel.h"
#include "core/game_play_handler.h"
#include "core/general.h"
#include "core/layers.h"
#include "core/options_handler.h"
#include "core/saved_keys.h"
#include "garage/car_table.h"
#include "services/endless_analytics.h"
#include "world/awake_event.h"
#include "world/balloon.h"
#include "world/lane_bag.h"
#include "world/road_pooling.h"

namespace cc {
namespace {

using DayOrNight = QJ_GamePlayHandler::DayOrNight;

struct Setting {
  const char* name;
  WorldKind world;
  DayOrNight light;
};

// Row order is the build index counted from 3: scene 3 is Day, 5 is Night and 7 is Track. A row
// moved or inserted shifts the scenes after it, and kTrackIndex would no longer match the Track
// row.
constexpr Setting kSettings[] = {
    {"Day", WorldKind::Coast, DayOrNight::Day},         {"Countryside", WorldKind::Countryside, DayOrNight::Day},
    {"Night", WorldKind::NightCity, DayOrNight::Night}, {"Snow", WorldKind::Snow, DayOrNight::Snowy},
    {"Track", WorldKind::RaceTrack, DayOrNight::Day},
};

const vec3 kSpawnPoint{0, kCarRestHeight, 100};
constexpr int kStartingLane = 2;  // the inner lane of the player's own side, where a two-way road's traffic goes along
constexpr int kPoliceChaseSpeed = 250;

const Setting& settingOf(int buildIndex) { return at(kSettings, buildIndex - RunScene::kFirstWorldIndex); }

Ref<Object> buildBalloon() {
  const Ref<Object> balloon = buildBalloonModel();
  balloon->setLocalPosition({0, 2, 0});
  balloon->add<BalloonDestroyer>();
  return balloon;
}

// Creation order is drawing order, so the menus come last and lie over the rest. The stats sit
// inside the HUD and vanish with it.
void addLayers(RunScene& scene) {
  const Ui ui("RunCanvas");
  scene.canvas = ui;
  scene.hud = ui.group("Hud");
  scene.stats = Widget(scene.hud).group("Stats");
  scene.controls = ui.group("Controls");
  scene.overlays = ui.group("Overlays");
  scene.menus = ui.group("Menus");
}

// Needs addLayers first: the canvas is dereferenced here, and the layer references are copied into
// the options and game-over components.
void addHandlers(RunScene& scene) {
  const Ref<Object> root = newObject("Run");
  scene.handler = root->add<QJ_GamePlayHandler>();
  QJ_GamePlayHandler& handler = *scene.handler;
  for (int car = 0; car < kGarageCars; ++car) {
    // The car's number is captured by value because the function outlives the loop; the position
    // in the list is that same number.
    handler.playerCars.push_back([car] { return buildPlayerCar(car, CarRole::Player); });
    handler.DragplayerCars.push_back([car] { return buildDragPlayer(car); });
  }
  // On the highway the car starts in a lane, not astride two, so that driving straight on meets what lies in that lane.
  // The race modes keep the middle, which they lay out their racers about.
  const bool onTheHighway = scene.mode != GameMode::TrafficRace && scene.mode != GameMode::Track;
  // A highway run starts at the x of lane 2 and a race at x = 0, both at z = 100. For the track
  // race addGrid moves the point again.
  const vec3 spawn = kSpawnPoint + kRight * (onTheHighway ? kLanes[kStartingLane] : 0);
  handler.spawnLocation = root->addChild("SpawnLocation", spawn);
  handler.DragspawnLocation = root->addChild("DragSpawnLocation", kSpawnPoint);
  handler.gameplayCanvas = scene.canvas->get<Canvas>();
  handler.dayOrNight = settingOf(scene.buildIndex).light;
  if (scene.mode != GameMode::Drag) handler.ballonPrefab = buildBalloon;

  scene.general = root->add<General>();
  scene.general->maxPoliceChaseSpeed = kPoliceChaseSpeed;
  scene.options = root->add<QJ_OptionsHandler>();
  scene.options->Mobilebuttons = scene.controls;
  scene.options->QJstats = scene.hud;
  scene.gameOver = root->add<QJ_GameOverPanel>();
  // The menus are left out, since the revive offer lives there and would be hidden along with
  // them.
  scene.gameOver->offUI = {scene.hud, scene.controls, scene.overlays};
}

void addInterface(RunScene& scene) {
  addHud(scene);
  addTachometer(scene);
  addDrivingControls(scene);
  addCountdown(scene);
  addPickUpPanels(scene);
  addGoalToast(scene);
  addRacePanels(scene);
  addFireWheelPanel(scene);
  addHelicopterWarnings(scene);
  addCrashBanner(scene);
  addReviveOffer(scene);
  addPauseMenu(scene);
  addResults(scene);
  addNextLevelPanel(scene);
}

// The pit stop and track race jobs come back empty outside their modes, so they are added without
// a test.
LoadJobs prepareRun(int buildIndex) {
  LoadJobs jobs = worldJobs(settingOf(buildIndex).world);
  jobs += carModelJobs(carTable().cars[selectedCarIndex()].body, CarDetail::Race);
  jobs += trafficModelJobs();
  jobs += pickUpModelJobs();
  jobs += pitStopJobs();
  jobs += dragRaceJobs();
  jobs += trackRaceJobs();
  jobs += helicopterModelJobs();
  return jobs;
}

// Order matters: the bare run supplies the mode and the road's direction, addPickUps makes the
// spawner that addLevels searches for, and addTrackRace needs the world's road pool.
void buildRun(int buildIndex) {
  RunScene scene = buildBareRun(buildIndex);
  const WorldModel world = buildWorld(settingOf(buildIndex).world, scene.twoWay ? Markings::TwoWay : Markings::OneWay);
  addDragRace(scene);
  newObject("EndlessAnalytics")->add<Mode_Endless>();
  newObject("SceneEvent")->add<AwakeEvent>()->ev = fmt::format("Scene_{}", settingOf(buildIndex).name);
  addTraffic(scene);
  addPickUps(scene);
  addLevels(scene);
  addPitLane(scene);
  addTrackRace(scene, world.roadPooling->object());
}

}  // namespace

RunScene buildBareRun(int buildIndex) {
  RunScene scene{.buildIndex = buildIndex,
                 .mode = savedGameMode(),
                 .twoWay = saved::SelectedModeIndex.get() == 1,
                 .night = settingOf(buildIndex).light == DayOrNight::Night};
  layers::setUpCollisionMatrix();
  buildRoadColliders();
  addLayers(scene);
  addHandlers(scene);
  addFollowCamera(scene);
  addInterface(scene);
  return scene;
}

// The index is captured by value, so both functions can run after this call has returned. It must
// lie between 3 and 7, as settingOf turns it into a row number.
SceneDefinition runScene(int buildIndex) {
  return {.buildIndex = buildIndex,
          .name = settingOf(buildIndex).name,
          .prepare = [buildIndex] { return prepareRun(buildIndex); },
          .build = [buildIndex] { buildRun(buildIndex); }};
}

}  // namespace cc
