/*
 * Decides at start whether the selected car still has an upgrade track below the top level, and
 * shows or hides the offer accordingly. Accepting it records the car in the global control and
 * goes to the main menu.
 */
#include "rewards/upgrade_offer.h"

#include "core/game_mode.h"
#include "core/game_play_handler.h"
#include "core/global_control.h"
#include "garage/car_save_keys.h"
#include "garage/car_table.h"

namespace cc {

void GamePlayOffers::Start() {
  selectedCar = selectedCarIndex();
  bool showUpgradeCar = false;
  for (int track = 0; track < kUpgradeTracks; ++track) {
    // One unfinished track is enough, as the flag stays true from then on.
    showUpgradeCar |= CarSaveKeys(selectedCar).level(track).get() < kUpgradeLevels;
  }
  upgradeCar->setActive(showUpgradeCar);
  object()->setActive(showUpgradeCar);
}

void GamePlayOffers::UpgradeCar() {
  QJ_GlobalControl::Instance()->isUpgradeCar = true;
  QJ_GlobalControl::Instance()->carUpgradeNo = selectedCar;
  QJ_GamePlayHandler::Instance()->MainMenu();
}

}  // namespace cc
