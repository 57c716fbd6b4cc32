/*
 * Adds the timed spawner's own reactions to the pick events: effects, bars, analytics and, in the
 * first run, the next step of the lesson. There the end of the fire wheel arms the ghost, the end
 * of the ghost arms the shield, and the end of the shield asks for the golden NOS. The handlers
 * only set schedules and flags, which placeSpecials acts on in a later Update.
 */
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "platform/analytics/analytics.h"
#include "world/timed_spawner.h"

namespace cc {
namespace {

constexpr float kNextLessonDelay = 2;

// The first run shows the special pick-ups one after the other, each when the last has ended.
bool inFirstRun() { return saved::FirstTimrPickUp.get() == 0; }

}  // namespace

// Some of these events are also heard by Spawner, which plays the booster and fire boost effects
// and the wreck sound. The handlers here add to that and must not play them again.
void SpawnPickUps2::listenToPicks() {
  listen(QJ_PlayerHandler::OnBoosterActivated, &SpawnPickUps2::BoosterActivated);
  listen(QJ_PlayerHandler::OnGBoosterActivated, &SpawnPickUps2::GBoosterActivated);
  listen(QJ_PlayerHandler::OnMagicBoxPick, &SpawnPickUps2::OnMagicBoxPicked);
  listen(QJ_PlayerHandler::OnFireBoostPicked, &SpawnPickUps2::reportFireWheel);
  listen(QJ_PlayerHandler::OnFireBoostOff, &SpawnPickUps2::OnFireWheelEnded);
  listen(QJ_PlayerHandler::OnGhostPicked, &SpawnPickUps2::OnGhostPicked);
  listen(QJ_PlayerHandler::OnGhostOff, &SpawnPickUps2::OnGhostOff);
  listen(QJ_PlayerHandler::OnShieldPicked, &SpawnPickUps2::OnShieldPicked);
  listen(QJ_PlayerHandler::OnShieldOff, &SpawnPickUps2::OnShieldOff);
  listen(QJ_PlayerHandler::OnWordHuntPick, &SpawnPickUps2::OnWordHuntPicked);
  listen(QJ_PlayerHandler::OnSeasonHuntPick, &SpawnPickUps2::OnSeasonHuntPicked);
  listen(QJ_PlayerHandler::OnWreck, &SpawnPickUps2::OnWreck);
}

void SpawnPickUps2::OnMagicBoxPicked(Ref<Object> met) {
  playPick(MagicBox, met);
  saved::MagicBox.add(1);
}

void SpawnPickUps2::reportFireWheel() { analytics::send("FireWheelPick_v1296"); }

void SpawnPickUps2::OnFireWheelEnded() {
  AnalyticCheck = false;
  if (inFirstRun()) ghosts.arm(kNextLessonDelay);
}

void SpawnPickUps2::OnGhostPicked(Ref<Object> met) {
  analytics::send("GhostPick_v1292");
  ghostFillBar.show();
  playPick(ghost, met);
}

void SpawnPickUps2::OnGhostOff() {
  ghostFillBar.hide();
  if (inFirstRun()) shields.arm(kNextLessonDelay);
}

void SpawnPickUps2::OnShieldPicked(Ref<Object> met) {
  analytics::send("ShieldPick_v1292");
  shieldEffectBar.show();
  playPick(Shield, met);
}

void SpawnPickUps2::OnShieldOff() {
  shieldEffectBar.hide();
  // A flag is enough here, as PlaceGoldenNos does its own waiting.
  if (inFirstRun()) isGBooster = true;
}

// The exchange returns the old flag, so the first wreck is reported and later ones are silent
// until OnFireWheelEnded clears it.
void SpawnPickUps2::OnWreck() {
  if (!std::exchange(AnalyticCheck, true)) analytics::send("FireWheelWrecked_v1292");
}

}  // namespace cc
