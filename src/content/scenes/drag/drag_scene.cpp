/*
 * Adds the drag race to a run that is already built. It fills the DragRace component with the
 * opponents, spawn points, effects and sounds, then lays out the start lights and finish, and
 * finally the cameras and interface. Each step leaves objects in the DragScene that later steps
 * use, so their order matters. In other modes only a bare DragRace object is made.
 */
#include "content/scenes/drag/drag_scene.h"

#include "content/kit/ui.h"
#include "content/models/effects.h"
#include "content/prefabs/drag_cars.h"
#include "content/prefabs/race_car.h"
#include "content/scenes/drag/drag_parts.h"
#include "content/sounds/sounds.h"
#include "core/game_play_handler.h"
#include "core/options_handler.h"
#include "modes/drag/drag_table.h"
#include "modes/drag/needle_collider.h"
#include "platform/physics/collider.h"

namespace cc {
namespace {

constexpr float kSpawnZ = 116;
constexpr float kPaintedLineZ = DragRace::kStartLineZ + 3;  // just ahead of the longest nose
const vec3 kGoalToastPlace{330, 40, 0};

void addCars(DragScene& scene) {
  DragRace& race = *scene.race;
  for (int car = 0; car < std::ssize(dragLiveries()); ++car) {
    // Only the index is captured. An opponent is built when the race calls its entry, so the cars
    // not raced cost nothing.
    race.enemyCars.push_back([car] { return buildDragOpponent(car); });
  }
  scene.run.handler->DragspawnLocation->setPosition({DragScene::kPlayerX, kCarRestHeight, kSpawnZ});
  race.enemySpawnPosition = race.object()->addChild("OpponentSpawn", {DragScene::kOpponentX, kCarRestHeight, kSpawnZ});
  race.particleTireScreaching = [](Ref<Object> tyre) {
    const Ref<ParticleSystem> smoke = effects::tyreSmoke(tyre);
    smoke->rate = 34;
    smoke->lifetime = {0.8f, 1.4f};
    return smoke;
  };
  race.ScreachingSound = clip(Sound::TyreSqueal);
  race.blowout = clip(Sound::ExhaustPop1);
  race.gearShift = clip(Sound::BlowOff);
}

void addStrip(DragScene& scene) {
  DragRace& race = *scene.race;
  scene.lights = buildStartLights(race.object());
  scene.lights.root->setLocalPosition(kForward * kPaintedLineZ);

  // The scale turns the longer races' shift into metres, and the children undo it.
  const float scale = dragTable().tierExtra / DragRace::kTierFinishShift;
  const Ref<Object> finish = race.object()->addChild("Finish", kForward * (kPaintedLineZ + dragTable().length));
  finish->setLocalScale(vec3(scale));
  race.FinishLine = finish->addChild("FinishLine");
  race.FinishLineAssets = finish->addChild("FinishLineAssets");
  // Runs after both children are added and before anything is built in them.
  for (const Ref<Object>& part : finish->children()) part->setLocalScale(vec3(1 / scale));

  buildFinishGantry(race.FinishLineAssets);
  addGate(race.FinishLine);
  scene.finish = race.FinishLine->add<FinishLine>();
  scene.finish->dgr = scene.race;
  race.NC = race.object()->addChild("Needle")->add<needleCollider>();
  race.NC->dg = scene.race;
}

// A goal's toast rests on the right, clear of the grades, and goes with the race's interface at the finish.
void moveGoalToast(DragScene& scene) {
  const Ref<Object> rail = scene.run.overlays->find("GoalRail");
  rail->setParent(scene.hud);
  // The toast rests at kToastRestX within the rail, so taking that off puts its resting place at x
  // = 330. The parent is changed first because the position is relative to it.
  rail->setLocalPosition(kGoalToastPlace - vec3(QJ_OptionsHandler::kToastRestX, 0, 0));
}

}  // namespace

void addGate(Ref<Object> object) {
  Collider& gate = *object->add<Collider>();
  gate.isTrigger = true;
  gate.size = {14, 6, 1};
  // The box stands on the road, spans x from -7 to 7, and begins at the object's own z, so a car
  // triggers it on reaching that line and not half a metre before.
  gate.center = {0, 3, 0.5f};
}

LoadJobs dragRaceJobs() { return isGameMode(GameMode::Drag) ? raceGantryJobs() : LoadJobs{}; }

void addDragRace(RunScene& run) {
  DragScene scene{.run = run, .race = newObject("DragRace")->add<DragRace>()};
  if (run.mode != GameMode::Drag) return;

  addCars(scene);
  addStrip(scene);
  // Needs the finish objects from addStrip: the line camera hangs from them and the end camera is
  // given to the finish line.
  addDragCameras(scene);

  scene.hud = scene.finish->canvas = Widget(run.hud).group("DragHud");
  scene.race->race = run.pedals;
  scene.race->EndlessMeter = run.tachometer;
  run.scorePanels->setActive(false);
  addDragProgress(scene);
  addDragControls(scene);
  addDragTachometer(scene);
  addDragStartScreens(scene);
  addDragFinishScreen(scene);
  // Needs scene.hud, and the goal rail must already be among the run's overlays.
  moveGoalToast(scene);
}

}  // namespace cc
