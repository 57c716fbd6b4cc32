/*
 * Adds the challenge mode to a run: one object carries the start timer and the mode itself, and
 * addLevelHud builds the interface around them. The mode gets the star as a function rather than
 * an object, so no star is built here.
 */
#include "content/scenes/run_levels.h"

#include "content/models/effects.h"
#include "content/models/pickup_models.h"
#include "content/sounds/sounds.h"
#include "core/game_play_handler.h"
#include "core/layers.h"
#include "modes/challenges.h"
#include "modes/fuel_stats.h"
#include "modes/star_script.h"
#include "modes/start_timer.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "world/block_spawner.h"
#include "world/lane_bag.h"

namespace cc {
namespace {

const vec3 kStarReach{1.6f, 1.8f, 1.6f};
const Color kStarBurst = rgb(0xFFC629);

Ref<Object> buildStar() {
  const Ref<Object> root = newObject("Star");
  buildPickUpModel(PickUpLook::Star, root);
  const Ref<Object> trigger = root->addChild("StarTrigger", {0, kPickUpHeight, 0});
  trigger->layer = layers::kPickUp;
  const auto collider = trigger->add<Collider>();
  collider->isTrigger = true;
  collider->size = kStarReach;
  const auto star = trigger->add<StarScript>();
  star->starSound = trigger->add<AudioSource>();
  star->starSound->clip = clip(Sound::PickStar);
  star->startPickUpParticles = effects::pickBurst(kStarBurst);
  return root;
}

}  // namespace

void addLevels(RunScene& run) {
  const Ref<Object> root = newObject("Challenges");
  root->add<StartTimer>();
  LevelScene scene{.run = run, .mode = root->add<Mode_Challenges>()};
  Mode_Challenges& mode = *scene.mode;
  mode.playerSpawnPosition = run.handler->spawnLocation;
  mode.starModel = buildStar;
  mode.lanes = kLanes;
  addLevelHud(scene);
  // Keep this after addLevelHud: scene.fuel starts null, and that call is the one step here that
  // can set it. The search looks for a spawner made by addPickUps, which buildRun therefore calls
  // before addLevels.
  scene.fuel->pickUps = findComponent<SpawnPickUps>();
}

}  // namespace cc
