/*
 * Leads the player from car to car in the garage menu and saves the one selected. A change of car
 * ends in ShowGarageCar(), which asks the stand to show it and then draws the text and the cards
 * from the index that the stand reports. Events from the menu and the stand also lead there:
 * entering the garage, returning to the main panel, and the cars being ready. Selecting works once
 * per visit and leads to the run or to the modes panel.
 */
#include "garage/garage_browser.h"

#include "core/global_control.h"
#include "core/saved_keys.h"
#include "garage/garage_camera.h"
#include "garage/garage_stand.h"
#include "garage/garage_windows.h"
#include "garage/voucher_badges.h"
#include "menu/run_launch.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

std::string capitals(std::string words) {
  // toupper is undefined for negative values other than EOF, which a plain char may hold, hence
  // the cast.
  for (char& letter : words) letter = char(std::toupper(static_cast<unsigned char>(letter)));
  return words;
}

}  // namespace

void GarageBrowser::OnEnable() {
  listen(menu->garageEntered, &GarageBrowser::SetupGarageForPlayer);
  listen(menu->returnedToMain, &GarageBrowser::showSelectedCar);
  listen(stand->carsAdded, &GarageBrowser::openOnOfferedUpgrade);
}

// Whoever opens the garage for a run says so only afterwards.
void GarageBrowser::Update() { selectTxt->text = menu->isEnviormentGarage ? "RACE" : "SELECT"; }

void GarageBrowser::SetupGarageForPlayer() {
  // Opens a new visit: without this, SelectCurrentCar() would ignore the button after its first
  // use.
  selected_ = false;
  showSelectedCar();
  camera->restartOrbit();
}

void GarageBrowser::showSelectedCar() {
  ShowGarageCar(selectedCarIndex());
  VoucherBadges::ShowIndicators();
}

void GarageBrowser::openOnOfferedUpgrade() {
  const Ref<QJ_GlobalControl> global = QJ_GlobalControl::Instance();
  // The exchange takes the request and clears it, so the offer opens the garage just once.
  if (!std::exchange(global->isUpgradeCar, false)) return;
  menu->switchPanel(Panel::Calendar, false);
  menu->GoToGaragePanel();
  // Nothing happens here if that car is on the stand already, since its view is up.
  GoToSpecificCar(global->carUpgradeNo);
}

void GarageBrowser::NextCar() { GoToSpecificCar(stand->currentCar() + 1); }
void GarageBrowser::PreviousCar() { GoToSpecificCar(stand->currentCar() - 1); }

void GarageBrowser::GoToSpecificCar(int carIndex) {
  // NextCar() on the last car asks for 10, and PreviousCar() on the first for -1. Both end here
  // with no change.
  if (carIndex >= 0 && carIndex < kGarageCars && carIndex != stand->currentCar()) ShowGarageCar(carIndex);
}

void GarageBrowser::ShowGarageCar(int carIndex) {
  stand->show(carIndex);
  // The stand keeps its car until the others have been made, so the text follows the stand's index
  // and not the one asked for.
  describe(stand->currentCar());
  showBrowseView();
}

void GarageBrowser::showBrowseView() {
  windows->showBrowseView();
  for (int car = 0; const CarCard& card : carCards) {
    card.selected->setActive(car == stand->currentCar());
    // The index goes up here, in its last use of the round. A line added below would already see
    // the next car.
    card.paintwork->color = at(carTable().paints, savedItem(car++, Look::Paint));
  }
  const Ref<Object> frame = at(carCards, stand->currentCar()).selected;
  frame->getInParent<ScrollRect>()->reveal(frame);
}

void GarageBrowser::describe(int carIndex) const {
  const CarSpec& car = at(carTable().cars, carIndex);
  categoryTxt->text =
      capitals(fmt::format("{} {} {}  /  {} of {}", car.year, car.company, car.category, carIndex + 1, kGarageCars));
  nameTxt->text = capitals(car.name);
  gradeTxt->text = car.grade;
  prevCarBtn->setActive(carIndex > 0);
  nextCarBtn->setActive(carIndex < kGarageCars - 1);
}

void GarageBrowser::SelectCurrentCar() {
  // A second press finds true and returns, so a run can't be launched twice from one visit.
  if (std::exchange(selected_, true)) return;
  saved::SELECTEDCAR.set(stand->currentCar());
  const Ref<QJ_GlobalControl> global = QJ_GlobalControl::Instance();
  // Set before either branch leaves the garage, along with the saved index above.
  global->carBodyPaints = carTable().paints;
  global->carNeonPaints = carTable().neonColors;
  global->windowTintPaints = carTable().windowTints;
  if (menu->isEnviormentGarage) {
    LoadGamePlay();
  } else {
    menu->GoToModesPanel(Panel::Garage);
  }
}

}  // namespace cc
