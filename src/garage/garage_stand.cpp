/*
 * Makes the menu's car models and keeps one of them visible. The selected car is made at once in
 * Awake(), and a routine adds the others at intervals while the loading panel covers the scene.
 * When they exist it sets garageCarAdded, which unlocks show(), and then raises carsAdded for its
 * listeners.
 */
#include "garage/garage_stand.h"

#include "core/game_mode.h"
#include "core/global_control.h"
#include "garage/car_modifier_main_menu.h"
#include "garage/car_save_keys.h"
#include "garage/car_table.h"
#include "platform/analytics/analytics.h"

namespace cc {
namespace {

constexpr float kSecondsPerCar = 0.1f;

void reportOwnedCars() {
  for (int car = 0; car < kGarageCars; ++car) {
    const CarSaveKeys keys(car);
    // The mark is set after sending, so an owned car is reported once and skipped on later visits.
    if (keys.owned().get() != 1 || keys.unlockReported().get() != 0) continue;
    analytics::send(carTable().cars[car].name + "_unlocked_v1292");
    keys.unlockReported().set(1);
  }
}

void clearNotices() {
  // One notice goes per visit, the purchase first. The other stays while an upgrade is on offer.
  if (MainMenuScript::buyCarNotify) {
    MainMenuScript::buyCarNotify = false;
  } else if (!QJ_GlobalControl::Instance()->isUpgradeCar) {
    MainMenuScript::dailyGoalsNotify = false;
  }
}

}  // namespace

void GarageStand::Awake() {
  // An empty entry means a car not made yet, which is how addOtherCars() passes over the selected
  // one.
  garageCars.resize(playerCars.size());
  currentCar_ = selectedCarIndex();
  addCar(currentCar_);
  menu->switchPanel(Panel::CarLoading, true);
}

void GarageStand::Start() { startRoutine(addOtherCars()); }

void GarageStand::addCar(int carIndex) {
  const Ref<Object> model = instantiate(playerCars[carIndex], menu->carInstantiatePoint);
  garageCars[carIndex] = model->get<CarModifierMainMenu>();
  model->setActive(carIndex == currentCar_);
}

Routine GarageStand::addOtherCars() {
  // The wait comes before the test, so the car made already costs its 0.1 seconds too: ten cars
  // take about a second.
  for (int car = 0; car < int(playerCars.size()); ++car) {
    co_await Seconds(kSecondsPerCar);
    if (!garageCars[car]) addCar(car);
  }
  menu->garageCarAdded = true;
  co_await Seconds(kSecondsPerCar);
  menu->switchPanel(Panel::CarLoading, false);
  reportOwnedCars();
  // Has to come before the event, because the garage browser clears isUpgradeCar when it hears it.
  clearNotices();
  carsAdded.raise();
}

void GarageStand::show(int carIndex) {
  if (!menu->garageCarAdded) return;
  shownModel()->object()->setActive(false);
  // shownModel() goes by this index, so the old model is hidden before the change and the new one
  // shown after it.
  currentCar_ = carIndex;
  shownModel()->object()->setActive(true);
  shownModel()->showSavedLooks();
}

}  // namespace cc
