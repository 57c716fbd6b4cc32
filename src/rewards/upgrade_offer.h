#pragma once

#include "platform/scene/component.h"

namespace cc {

// After a run, points the way to the garage while the car can still be upgraded.
class GamePlayOffers : public Component {
 public:
  Ref<Object> upgradeCar;  // the card

  void UpgradeCar();
  void CloseAd() { upgradeCar->setActive(false); }

 private:
  void Start() override;

  int selectedCar = 0;
};

}  // namespace cc
