// The other cars of the garage, which the player may take out for the rest of the run.

#include "core/car/car_controller.h"
#include "garage/car_table.h"
#include "garage/check_point.h"
#include "garage/pit_garage.h"
#include "platform/ui/text.h"
#include "world/car_modifier.h"

namespace cc {

void CheckPoint::showCar(int garageIndex) {
  if (garageIndex < 0 || garageIndex >= kGarageCars) return;
  at(carmodifier->playerCarsTemp, tryCurrentCar)->object()->setActive(false);
  tryCurrentCar = garageIndex;
  at(carmodifier->playerCarsTemp, garageIndex)->object()->setActive(true);
  // A car on trial runs at its first level; the selected one keeps what was bought for it.
  wvb->maxspeed = garageIndex == currentCar ? ownTopSpeed : at(carTable().cars, garageIndex).topSpeed.front();
  GarageExtBtnsStatus();
}

void CheckPoint::GarageExtBtnsStatus() {
  const bool own = tryCurrentCar == currentCar;
  if (!own) garage->closeWindows();
  modifcationBottomPanel->setActive(own);
  prevCarBtn->setActive(tryCurrentCar > 0);
  nextCarBtn->setActive(tryCurrentCar < kGarageCars - 1);

  const CarSpec& car = at(carTable().cars, tryCurrentCar);
  categoryTxt->text = fmt::format("{}  /  {} OF {}", own ? "YOUR CAR" : "TEST DRIVE", tryCurrentCar + 1, kGarageCars);
  nameTxt->text = car.name;
  gradeTxt->text = car.grade;
  topSpeedTxt->text = fmt::format("{:.0f} KM/H", wvb->maxspeed);
}

void CheckPoint::SettingForNewCarTries() { carmodifier->wearBody(tryCurrentCar); }

}  // namespace cc
