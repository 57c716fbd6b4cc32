#pragma once

#include "menu/main_menu.h"

namespace cc {

class CarModifierMainMenu;

// The cars of the menu: it makes them one by one behind a cover, and then shows one at a time.
class GarageStand : public MenuFeature {
 public:
  std::vector<Prefab> playerCars;  // in garage order; each carries a CarModifierMainMenu
  Event<> carsAdded;

  int currentCar() const { return currentCar_; }
  Ref<CarModifierMainMenu> shownModel() const { return at(garageCars, currentCar_); }
  // In its saved looks. Until all the cars exist, the first one stays.
  void show(int carIndex);

 private:
  void Start() override;
  void Awake() override;
  void addCar(int carIndex);
  Routine addOtherCars();

  std::vector<Ref<CarModifierMainMenu>> garageCars;
  int currentCar_ = 0;
};

}  // namespace cc
