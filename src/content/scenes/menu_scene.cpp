/*
 * Builds the main menu: the layers of its canvas, the garage room with its cameras, the sounds and
 * transitions, and then one feature after another. A single MenuScene is passed through all the
 * steps and gathers what they share, so a feature can use only what earlier calls have put there.
 * The 3D view has a garage camera, off at first, and a set of cameras that fly past the car behind
 * the main panel. Before building, the scene's load jobs are collected from the garage, the mode
 * pictures and the map.
 */
#include "content/scenes/menu_scene.h"

#include "content/models/garage_room.h"
#include "content/scenes/scene_list.h"
#include "content/screens/garage/menu_garage.h"
#include "content/screens/menu/mode_pictures.h"
#include "content/screens/menu/shell_screens.h"
#include "content/sounds/sounds.h"
#include "core/scene_index.h"
#include "menu/animation/animation_handler.h"
#include "menu/menu_flights.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/tween/tween_animation.h"
#include "rewards/daily_goals.h"
#include "world/awake_event.h"

namespace cc {
namespace {

// A three-quarter view that leaves the car a little right of the middle, clear of the logo.
Ref<Object> addCamera(std::string name, Ref<Object> parent) {
  const Ref<Object> object = newObject(std::move(name), parent);
  object->setTag(Camera::kMainTag);
  object->setPosition({-5, 1.7f, 5.9f});
  object->lookAt({0.25f, 0.6f, 0.5f});
  const Ref<Camera> camera = object->add<Camera>();
  camera->fieldOfView = 30;
  camera->background = theme::kInk;
  return object;
}

// Slow flights past the car behind the main panel, each aimed at a point that keeps the car right of the middle.
void addMenuFlights(const MenuScene& scene) {
  struct Flight {
    vec3 from, to, aim;
  };
  const Flight flights[] = {
      {{-5.6f, 1.8f, 5.3f}, {-4.3f, 1.6f, 6.4f}, {0.25f, 0.6f, 0.5f}},
      {{-2.6f, 0.55f, 6.4f}, {-4.4f, 0.75f, 5.4f}, {0.9f, 0.45f, 0.2f}},
      {{6.2f, 2.0f, -3.6f}, {4.8f, 1.5f, -5.0f}, {-0.6f, 0.5f, 0.9f}},
      {{-6.8f, 2.4f, -1.6f}, {-6.6f, 2.0f, 1.8f}, {0.3f, 0.5f, 1.3f}},
  };
  const auto cycle = scene.menuCameras->add<MoveMainCameraTween>();
  for (int index = 0; const Flight& flight : flights) {
    const Ref<Object> camera = addCamera(fmt::format("Menu camera {}", ++index), scene.menuCameras);
    // The camera is aimed from halfway along its flight and only then put at the start. Its
    // rotation stays as set, so the aim is exact in the middle and slightly off at both ends. The
    // first flight is aimed from (-4.95, 1.7, 5.85).
    camera->setPosition(glm::mix(flight.from, flight.to, 0.5f));
    camera->lookAt(flight.aim);
    camera->setPosition(flight.from);
    // The two lists run in step with the cameras under menuCameras: entry n of each belongs to
    // child n. Add to all three together.
    cycle->initialPoints.push_back(flight.from);
    cycle->moveToPoint.push_back(flight.to);
  }
  // Lies in the backdrop layer, so it can cover the 3D view between flights without hiding the
  // panels.
  cycle->switchScreen = scene.backdrop.image(sprites::rounded(), 0).color(theme::kInk).stretch().hidden();
}

void addStage(MenuScene& scene) {
  scene.menu->garage = buildGarageRoom();
  scene.carSpot = scene.menu->carInstantiatePoint = newObject("Car spot");
  scene.garageCamera = addCamera("Garage camera", {});
  // Off from the start, so that the garage view doesn't compete with the menu cameras.
  scene.garageCamera->setActive(false);
  scene.menuCameras = newObject("Menu cameras");
  addMenuFlights(scene);
  scene.menu->cameras = {scene.garageCamera, scene.menuCameras};
}

void addSounds(MainMenuScript& menu) {
  menu.btnSounds = menuButtonClips();
  menu.buttonSounds = newAudioSource(menu.object(), {.name = "Button sounds"});
  // Keeps the buttons audible while the rest of the sound is paused.
  menu.buttonSounds->ignoreListenerPause = true;
}

void addTransitionEffects(const MenuScene& scene) {
  const Widget flash = scene.backdrop.image(sprites::vignette(), 0).stretch().additive().hidden();
  flash
      ->add<TweenAnimation>([flash](TweenAnimation&) {
        // The colour is set again each time the tween is made, because the last fade left it at
        // zero. With playOnEnable, showing the flash is enough to run it: half-strength cyan, gone
        // after animWaitTime.
        return tween::fade(flash.color(withAlpha(theme::kCyan, 0.5f)).get<Graphic>(), 0, MainMenuScript::animWaitTime);
      })
      ->playOnEnable = true;
  scene.menu->panelOpeningEffect = flash;
  // In the topmost layer, so while it is shown it takes the input meant for every layer below.
  scene.menu->slideBlocker = scene.covers.group("slide blocker").blocking().hidden();
}

void build() {
  const Ui canvas("Menu");
  const auto layer = [&](std::string name) { return Ui(canvas.group(std::move(name))); };
  // The layers are made in the order written, which sets what lies over what. They must also match
  // the order of MenuScene's fields, as they are assigned by position and all have the same type,
  // so a swap would still compile.
  MenuScene scene{newObject("MainMenu")->add<MainMenuScript>(),
                  layer("backdrop"),
                  layer("pages"),
                  layer("over pages"),
                  layer("top bar"),
                  layer("dialogs"),
                  layer("pop-ups"),
                  layer("covers")};
  newObject("Animation handler")->add<AnimationHandler>();  // stays for every later scene
  newObject("SceneEvent")->add<AwakeEvent>()->ev = "Scene_MainMenu";
  // Before any goal is shown: a player who comes back to the menu after midnight finds the next day's goals.
  newObject("DailyGoals")->add<DailyGoalsGlobal>();
  // Comes before the features, as it sets the car spot and cameras in the scene they receive.
  addStage(scene);
  addSounds(*scene.menu);
  addTransitionEffects(scene);

  addTopBar(scene);
  addMainPanel(scene);
  addStartUp(scene);
  addGarage(scene);
  addSettings(scene);
  addModeSelection(scene);
  addRewardPopUp(scene);
  addCalendar(scene);
  addStore(scene);
  addLuckyDraw(scene);
  addAwards(scene);
  addMap(scene);
  addGuide(scene);
  // The widget is passed as it is at this moment, so the awards screen that it belongs to has to
  // be built first.
  addDailyGoals(scene, scene.awardsGoals);
}

LoadJobs prepare() {
  LoadJobs jobs = garageRoomJobs();
  jobs += garageJobs();
  jobs += modePictureJobs();
  jobs += mapJobs();
  return jobs;
}

}  // namespace

SceneDefinition menuScene() {
  return {.buildIndex = sceneIndex::kMenu, .name = "MainMenu", .prepare = prepare, .build = build};
}

}  // namespace cc
