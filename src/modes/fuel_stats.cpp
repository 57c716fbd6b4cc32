/*
 * Shows the fuel left as a bar and a percentage, both read from fuelValue, which other code
 * changes. The object switches itself off in Awake unless the saved state is a fuel level.
 */
#include "modes/fuel_stats.h"

#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "modes/start_timer.h"
#include "platform/analytics/analytics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/block_spawner.h"

namespace cc {

void FuelStats::Awake() {
  instance = Ref<FuelStats>(this);
  if (saved::fuelScene.get() == 0) {
    object()->setActive(false);
    return;
  }
  const int number = saved::fuelNumber.get();
  analytics::send(fmt::format("Level_Start_Level_{}", number), {{"fuel_index", number}});
  fuelValue = kFullTank;
  spawnIndex = 0;
}

void FuelStats::Update() {
  if (!StartTimer::st) {
    // The label holds at full until the countdown has set StartTimer::st.
    fuelText->text = "100%";
    return;
  }
  fuelBg->setFillAmount(std::max(fuelValue, 0.f) / kFullTank);
  // The cast cuts the fraction off, so 57.8 reads as 57% and 0.9 already reads as 0%.
  fuelText->text = fmt::format("{}%", int(std::max(fuelValue, 0.f)));
}

void FuelStats::SpawnFuel() {
  const Ref<QJ_PlayerHandler> player = QJ_PlayerHandler::instance;
  if (player && !player->runEnded()) pickUps->SpawnFuel();
}

}  // namespace cc
