/*
 * Turns pick-up events into sounds, particles, saved totals and on-screen counts, and gives
 * derived spawners the helpers that put objects on the road. OnEnable ties the handlers to the
 * events; a pick then runs through playPick to the saved values and the coin texts. A derived
 * class calls beginRun at its start and asks drivingPlayer before placing, because playerZ and
 * playPick use the player's instance without a null check. It can change the gold credit and the
 * height of the gold effect through two virtual methods.
 */
#include "world/spawner.h"

#include "core/options_handler.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/text.h"
#include "world/race_won_reward.h"

namespace cc {
namespace {

constexpr float kParticlesAhead = 5;
constexpr float kSilverParticleLift = 0.5f;

}  // namespace

void Spawner::OnEnable() {
  listen(QJ_PlayerHandler::OnGoldCoinPicked, &Spawner::OnGoldCoinPicked);
  listen(QJ_PlayerHandler::OnSilverCoinPicked, &Spawner::OnSilverCoinPicked);
  listen(QJ_PlayerHandler::OnBoosterActivated, &Spawner::OnBoosterPicked);
  listen(QJ_PlayerHandler::OnHealthPicked, &Spawner::OnHealthPicked);
  listen(QJ_PlayerHandler::OnCardPicked, &Spawner::OnCardPicked);
  listen(QJ_PlayerHandler::OnFireBoostPicked, &Spawner::OnFireBoostPicked);
  listen(QJ_PlayerHandler::OnFireBoostOff, &Spawner::OnFireBoostOff);
  listen(QJ_PlayerHandler::OnMagnetPick, &Spawner::OnMagnetPicked);
  listen(QJ_PlayerHandler::OnMagnetOff, &Spawner::OnMagnetOff);
  listen(QJ_PlayerHandler::OnWreck, &Spawner::playWreck);
  listen(QJ_OptionsHandler::OnGetGoldCoin, &Spawner::IncrementGoldCoin);
  listen(EndlessRaceWonReward::OnGetSilverCoin, &Spawner::IncrementSilverCoin);
}

// The component is switched on or off first, so with isPickups unset the caller gets false and
// neither the texts nor the start report are touched.
bool Spawner::beginRun() {
  setEnabled(isPickups);
  if (!isPickups) return false;
  goldCoinText->text = silverCoinText->text = "0";
  analytics::send("Endless_Distance_start", {{"Kilometer", 0}});
  return true;
}

// The null test comes first, so the later tests never reach through an empty instance; callers
// need to check only the returned reference.
Ref<QJ_PlayerHandler> Spawner::drivingPlayer() const {
  const auto player = QJ_PlayerHandler::instance;
  return player && !player->gameOver && player->gameStarted() ? player : nullptr;
}

void Spawner::tickSharedBars(const QJ_PlayerHandler& player) {
  fireBoostBar.tick(player.WaitForFireBoost);
  magnetBar.tick(player.WaitForMagnet);
}

float Spawner::playerZ() { return QJ_PlayerHandler::instance->object()->position().z; }

Ref<Object> Spawner::place(const Prefab& prefab, float x, float z) { return instantiate(prefab, vec3(x, 0, z)); }

Ref<Object> Spawner::placeAhead(const Prefab& prefab, float distance) {
  return place(prefab, lanes.GetLane(), playerZ() + distance);
}

// Three coins from z 100 stand at 100, 103 and 106; a count of zero or less places nothing.
void Spawner::placeCoinRow(int coins, float x, float z) {
  for (int i = 0; i < coins; ++i) place(goldCoin.prefab, x, z + kCoinSpacing * float(i));
}

void Spawner::playPick(const PickUpKind& kind, Ref<Object> met, float lift) {
  audioSource->playOneShot(kind.clip);
  const Ref<Object> car = QJ_PlayerHandler::instance->object();
  const vec3 spot = met->position();
  // The effect takes its x from the car but its height and z from the picked object: a silver coin
  // at height 1 and z 200 gets its particles at height 1.5 and z 205.
  instantiate(kind.particles, {car->position().x, spot.y + lift, spot.z + kParticlesAhead}, kNoRotation, car);
}

void Spawner::OnGoldCoinPicked(Ref<Object> met) {
  playPick(goldCoin, met, goldParticleLift());
  saved::GoldCoins.add(1);
  IncrementGoldCoin();
}

void Spawner::OnSilverCoinPicked(Ref<Object> met) {
  playPick(silverCoin, met, kSilverParticleLift);
  saved::SilverCoins.add(1);
  IncrementSilverCoin();
}

// The flag is set, not added to, so a second card leaves it at 1. Unlike playPick, the effect
// appears exactly where the card was.
void Spawner::OnCardPicked(Ref<Object> met) {
  audioSource->playOneShot(card.clip);
  instantiate(card.particles, met->position());
  saved::CardAvailable.set(1);
}

void Spawner::OnFireBoostPicked(Ref<Object> met) {
  playPick(fireBoost, met);
  fireBoostBar.show();
}

void Spawner::OnMagnetPicked(Ref<Object> met) {
  playPick(magnet, met);
  magnetBar.show();
}

void Spawner::playWreck() { audioSource->playOneShot(WreckAudio); }

// OnGetGoldCoin also leads here, so a coin granted that way raises Currency and the text but not
// saved::GoldCoins. When goldPerCoin gives 2, a picked coin adds 2 to Currency and to the shown
// count, but 1 to GoldCoins.
void Spawner::IncrementGoldCoin() {
  saved::Currency.add(goldPerCoin());
  goldPickCounter += goldPerCoin();
  goldCoinText->text = std::to_string(goldPickCounter);
}

void Spawner::IncrementSilverCoin() {
  saved::AWARDPOINTS.add(1);
  silverCoinText->text = std::to_string(++silverPickCounter);
}

}  // namespace cc
