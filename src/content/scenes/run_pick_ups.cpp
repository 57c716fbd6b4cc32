/*
 * Gives a run the spawner that puts pick-ups on its road. Challenge mode gets SpawnPickUps, which
 * carries fuel and the table's counts; the other modes but Drag get SpawnPickUps2 with the extra
 * power-ups. Both pass through equip for what they share. Widget references are copied out of the
 * scene, so the HUD has to be built first.
 */
#include "content/models/pickup_models.h"
#include "content/prefabs/pick_ups.h"
#include "content/prefabs/police.h"
#include "content/scenes/run_traffic.h"
#include "content/sounds/sounds.h"
#include "core/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/render/later_materials.h"
#include "world/block_spawner.h"
#include "world/pick_up_table.h"
#include "world/timed_spawner.h"

namespace cc {
namespace {

// Takes the shared type so that both spawners can be filled here. The text and bar references are
// copied as they stand: one still null at this point stays null in the spawner.
void equip(Spawner& spawner, const RunScene& scene) {
  spawner.goldCoin = pickUpKind(pickUp::kGoldCoin);
  spawner.silverCoin = pickUpKind(pickUp::kSilverCoin);
  spawner.booster = pickUpKind(pickUp::kBooster);
  spawner.health = pickUpKind(pickUp::kHealth);
  spawner.card = pickUpKind(pickUp::kCard);
  spawner.magnet = pickUpKind(pickUp::kMagnet);
  spawner.fireBoost = pickUpKind(pickUp::kFireBoost);
  spawner.object()->add<LaterMaterials>()->materials = pickUpMaterials();
  spawner.WreckAudio = clip(Sound::Wreck);
  spawner.audioSource = spawner.object()->add<AudioSource>();
  spawner.goldCoinText = scene.goldCoins;
  spawner.silverCoinText = scene.silverCoins;
  spawner.fireBoostBar = {scene.fireBoostBar.root, scene.fireBoostBar.fill};
  spawner.magnetBar = {scene.magnetBar.root, scene.magnetBar.fill};
}

void addTimedSpawner(RunScene& scene) {
  const auto spawner = newObject("Pick-ups")->add<SpawnPickUps2>();
  equip(*spawner, scene);
  spawner->Gbooster = pickUpKind(pickUp::kGoldenBooster);
  spawner->ghost = pickUpKind(pickUp::kGhost);
  spawner->Shield = pickUpKind(pickUp::kShield);
  spawner->MagicBox = pickUpKind(pickUp::kMagicBox);
  spawner->Surprise = pickUpKind(pickUp::kSurprise).prefab;
  spawner->goldCoinPair = {pickUpTable().goldRow};
  spawner->ghostFillBar = {scene.ghostBar.root, scene.ghostBar.fill};
  spawner->shieldEffectBar = {scene.shieldBar.root, scene.shieldBar.fill};
  // Traffic races and track races, for instance, stop here and keep the defaults of the hunt,
  // violation and helicopter fields below.
  if (scene.mode != GameMode::Endless) return;

  spawner->WordHunt = pickUpKind(pickUp::kWordHunt);
  spawner->SeasonHunt = pickUpKind(pickUp::kSeasonHunt);
  spawner->isWordsHunt = spawner->isSeasonHunt = true;
  spawner->VoilationLane = buildViolationLane();
  spawner->Heli = buildHelicopter();
  spawner->HeliViolationAudio = clip(Sound::Violation);
}

void addBlockSpawner(RunScene& scene) {
  const auto spawner = newObject("Pick-ups")->add<SpawnPickUps>();
  equip(*spawner, scene);
  spawner->fuel = pickUpKind(pickUp::kFuel);
  const PickUpTable& table = pickUpTable();
  spawner->goldCounts = table.gold;
  spawner->silverCounts = table.silver;
  spawner->boosterCounts = table.nos;
  spawner->fireBoostCounts = table.fireWheels;
  spawner->magnetCounts = table.magnets;
}

}  // namespace

void addPickUps(RunScene& scene) {
  // A drag race gets neither a spawner nor the sweeper.
  if (scene.mode == GameMode::Drag) return;
  buildPickUpSweeper();
  // Returns here so that a challenge doesn't get the timed spawner as well.
  if (scene.mode == GameMode::Challenge) return addBlockSpawner(scene);
  addTimedSpawner(scene);
}

}  // namespace cc
