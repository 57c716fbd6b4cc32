/*
 * Switches the menu's garage between its windows and brings what they show back to the saved
 * state. Each change of window goes through open(), which sets open_ first because the panels, the
 * camera and the reset all read it. The reset also runs on its own when the menu reports that the
 * garage is shown.
 */
#include "garage/garage_windows.h"

#include "garage/car_modifier_main_menu.h"
#include "garage/garage_camera.h"
#include "garage/garage_stand.h"
#include "garage/garage_tuning.h"
#include "garage/item_pricing_ui.h"

// Opening and closing. Previews and purchases are in garage_windows_buying.cpp.
namespace cc {

void GarageWindows::OnEnable() {
  listen(ItemPricingUI::buyClickedItem, &GarageWindows::BuyRequiredProduct);
  listen(menu->garageShown, &GarageWindows::ResetGarageCarSettings);
}

void GarageWindows::showBrowseView() {
  // open() hides the browse view and shows the bar, so both are set after it, or it would undo
  // them.
  open({});
  customisationBar->setActive(false);
  browseView->setActive(true);
}

void GarageWindows::showCustomisationBar() { open({}); }

void GarageWindows::GoToCarExtWindows(Window window) { open(window == open_ ? std::nullopt : std::optional(window)); }

void GarageWindows::open(std::optional<Window> window) {
  open_ = window;
  browseView->setActive(false);
  // An empty open_ differs from Upgrades, so the bar also shows when no window is open.
  customisationBar->setActive(open_ != Window::Upgrades);
  for (int i = 0; i < kWindowCount; ++i) garageExtSelected[i]->setActive(open_ == Window(i));
  for (const LookWindow& items : lookWindows) items.root->setActive(open_ == windowOf(items.look));
  upgradeWindow.root->setActive(open_ == Window::Upgrades);
  tuning->showPanel(Panel::Suspension, open_ == Window::Suspension);
  tuning->showPanel(Panel::Camber, open_ == Window::Camber);
  moveCamera();
  ResetGarageCarSettings();
}

void GarageWindows::moveCamera() const {
  // An empty open_ has to leave here, since the switch below reads its value.
  if (!open_ || open_ == Window::Neon || open_ == Window::Tint) return camera->ResettingCameraView();
  // The other windows have lists and sliders that are dragged sideways themselves.
  camera->isDragTouchOn = open_ == Window::Decals || open_ == Window::Upgrades || open_ == Window::Paint;
  switch (*open_) {
    case Window::Decals: return camera->ChangingCameraView(GarageCamera::kDecals);
    case Window::Rims: return camera->ChangingCameraView(GarageCamera::kRims);
    case Window::Suspension: return camera->ChangingCameraView(GarageCamera::kSuspension);
    case Window::Camber: return camera->ChangingCameraView(GarageCamera::kCamber);
    default: return camera->ChangingCameraView(GarageCamera::kPaint);
  }
}

void GarageWindows::ResetGarageCarSettings() {
  const int car = stand->currentCar();
  // The tag belongs to the old chosenItem_, which may change below.
  removePriceTag();
  tuning->showSavedValues();
  stand->shownModel()->showSavedLooks();
  specs.showCar(car);
  upgradeWindow.showCar(car);

  const std::optional<Look> look = openLook();
  if (!look) return;
  const LookWindow& items = at(lookWindows, int(*look));
  // A car with nothing fitted may have a saved number below the first item; the first is then
  // marked as chosen. A saved 0 with a first item of 1 gives 1.
  chosenItem_ = std::max(savedItem(car, *look), firstItem(*look));
  items.showCar(car);
  items.showChoice(chosenItem_);
  if (look == Look::Paint) items.putFirst(factoryItem(car, *look));
  if (look == Look::Decal) showDecalPrice();
}

// The cast holds only while the looks come before Upgrades in Window, in the order of Look. An
// empty open_ and the last three windows give no look.
std::optional<Look> GarageWindows::openLook() const {
  return open_ && *open_ < Window::Upgrades ? std::optional(Look(*open_)) : std::nullopt;
}

}  // namespace cc
