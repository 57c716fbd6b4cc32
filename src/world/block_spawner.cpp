/*
 * Lays pick-ups along the road in blocks 2000 units long. Update compares the player's distance
 * with a kilometre counter; passing a kilometre may plan a block, which spreads positions evenly
 * over it, and then fill it from the count tables, each item using up the nearest position left.
 * Fuel and last-life health bypass the plan and are placed a fixed way ahead.
 */
#include "world/block_spawner.h"

#include "core/game_mode.h"
#include "core/player_handler.h"
#include "modes/fuel_stats.h"
#include "platform/analytics/analytics.h"
#include "platform/scene/random.h"

namespace cc {
namespace {

constexpr float kBlockLength = 2000;
constexpr int kLastPlannedBlock = 5;  // later blocks keep its spacing
constexpr float kFuelAhead = 100;
constexpr float kHealthAhead = 200;
constexpr float kHealthInterval = 15;
constexpr float kCoinParticleLift = 0.5f;

}  // namespace

void SpawnPickUps::OnEnable() {
  Spawner::OnEnable();
  listen(QJ_PlayerHandler::OnFuelPicked, &SpawnPickUps::OnFuelPicked);
}

void SpawnPickUps::Start() {
  ins = this;
  if (!beginRun()) return;
  if (isGameMode(GameMode::TrafficRace)) fireBoostCounts.clear();
  cardPos = Random::range(1, 4);
}

void SpawnPickUps::Update() {
  timer += Time::deltaTime();
  const auto player = drivingPlayer();
  if (!player) return;
  if (player->distance >= float(kilometerCounter)) passKilometre();
  helpLastLife(*player);
  tickSharedBars(*player);
}

float SpawnPickUps::goldParticleLift() const { return kCoinParticleLift; }

void SpawnPickUps::passKilometre() {
  if (kilometerCounter == 0) playerStartZ = playerZ();
  // Blocks are made when the counter stands at 0, 1, 3, 5 and so on. It moves on only in the last
  // line, so fillBlock's card test sees the old value.
  if (kilometerCounter == 0 || kilometerCounter % 2 == 1) {
    planBlock();
    fillBlock();
    ++oddCounter;
  }
  analytics::send("Endless_Distance_Complete", {{"Kilometer", ++kilometerCounter}});
}

int SpawnPickUps::countOf(const Counts& table) const {
  if (table.empty()) return 0;
  // Past block 5 or the table's end the last entry holds: {2, 3, 4} gives 4 from block 2 on.
  return oddCounter <= kLastPlannedBlock && oddCounter < int(table.size()) ? table[oddCounter] : table.back();
}

void SpawnPickUps::planBlock() {
  if (oddCounter <= kLastPlannedBlock) {
    // Starting from 1 keeps the division below from being by zero.
    times = 1;
    for (const Counts* table :
         {&goldCounts, &silverCounts, &boosterCounts, &healthCounts, &fireBoostCounts, &magnetCounts}) {
      times += countOf(*table);
    }
    if (!goldCounts.empty()) ++goldCoinPair;
  }
  randomPos.clear();
  for (int position = 1; position <= times; ++position) {
    // With 4 positions, block 1 has them 2500, 3000, 3500 and 4000 past the start.
    randomPos.push_back(playerStartZ + kBlockLength * (float(oddCounter) + float(position) / float(times)));
  }
}

void SpawnPickUps::fillBlock() {
  const int minutes = int(timer / 60);
  // Minute 0 must be ruled out, since 0 % interval is 0 too. An interval of 2 passes throughout
  // minutes 2, 4 and 6.
  const auto everyMinutes = [&](int interval) { return minutes > 0 && minutes % interval == 0; };
  // Each pass places at most one of each kind, so the kinds mix along the block.
  for (int i = 0; i <= times; ++i) {
    if (i < countOf(goldCounts)) placeNext([&](float x, float z) { placeCoinRow(goldCoinPair, x, z); });
    if (i < countOf(silverCounts) && everyMinutes(2)) placeNext(silverCoin);
    if (i < countOf(boosterCounts)) placeNext([&](float x, float z) { placeBoosters(x, z); });
    if (i < countOf(fireBoostCounts) && everyMinutes(2)) placeNext(fireBoost);
    if (i < countOf(magnetCounts) && everyMinutes(4)) placeNext(magnet);
  }
  if (isCard && kilometerCounter == cardPos) placeNext(card);
}

void SpawnPickUps::placeNext(const std::function<void(float x, float z)>& put) {
  // Once the positions run out, further items are dropped.
  if (randomPos.empty()) return;
  put(lanes.GetLane(), randomPos.front());
  randomPos.erase(randomPos.begin());
}

void SpawnPickUps::placeNext(const PickUpKind& kind) {
  placeNext([&](float x, float z) { place(kind.prefab, x, z); });
}

void SpawnPickUps::placeBoosters(float x, float z) {
  const auto chosen = isGameMode(GameMode::TrafficRace) ? lanes.remaining() : std::vector{x};
  for (const float lane : chosen) place(booster.prefab, lane, z);
}

void SpawnPickUps::helpLastLife(const QJ_PlayerHandler& player) {
  // The flag is tested second, so it is used up only on the last life; the timer below sets it
  // again.
  if (player.livesCount > 1 || !std::exchange(onceBool, false)) return;
  placeAhead(health.prefab, kHealthAhead);
  after(kHealthInterval, [this] { onceBool = true; });
}

void SpawnPickUps::SpawnFuel() { placeAhead(fuel.prefab, kFuelAhead); }

void SpawnPickUps::OnFuelPicked(Ref<Object> met) {
  playPick(fuel, met);
  if (FuelStats::instance) FuelStats::instance->fuelValue = FuelStats::kFullTank;
}

}  // namespace cc
