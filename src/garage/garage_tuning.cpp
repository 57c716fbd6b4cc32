/*
 * Links four sliders to the stance of the car on the stand. The sliders hold shares of the
 * greatest suspension and camber, and the values are scaled on the way in and out. Moving one
 * changes just the model on show; the saved entries change when save() is called.
 */
#include "garage/garage_tuning.h"

#include "garage/car_modifier_main_menu.h"
#include "garage/garage_stand.h"
#include "platform/ui/control.h"

namespace cc {

void GarageTuning::OnEnable() {
  for (const Ref<Slider>& slider :
       {carFrontSuspensionSlider, carBackSuspensionSlider, carFrontCamberSlider, carBackCamberSlider}) {
    // One handler serves the four sliders, as a preview reads them all again whichever one moved.
    listen(slider->valueChanged, &GarageTuning::previewStance);
  }
}

void GarageTuning::showPanel(Panel which, bool shown) const {
  menu->switchPanel(which, shown);
  // The opening animation is for a panel being shown; one being closed is just switched off.
  if (shown) MainMenuScript::ScalingPanelAnim(menu->panel(which), vec3(1), {1, 0, 1});
}

void GarageTuning::showSavedValues() const {
  const Stance stance = savedStance(stand->currentCar());
  // The reverse of chosenStance(), so the two must use the same limits: with a limit of 0.2, a
  // saved 0.05 puts the slider at 0.25, which reads back as 0.05.
  carFrontSuspensionSlider->setValue(stance.frontSuspension / Stance::kMostSuspension);
  carBackSuspensionSlider->setValue(stance.backSuspension / Stance::kMostSuspension);
  carFrontCamberSlider->setValue(stance.frontCamber / Stance::kMostCamber);
  carBackCamberSlider->setValue(stance.rearCamber / Stance::kMostCamber);
  for (const PriceFace& price : prices) price.show(tuningCost());
}

Stance GarageTuning::chosenStance() const {
  return {.frontSuspension = carFrontSuspensionSlider->value() * Stance::kMostSuspension,
          .backSuspension = carBackSuspensionSlider->value() * Stance::kMostSuspension,
          .frontCamber = carFrontCamberSlider->value() * Stance::kMostCamber,
          .rearCamber = carBackCamberSlider->value() * Stance::kMostCamber};
}

void GarageTuning::previewStance() { setStance(stand->shownModel()->looks, chosenStance()); }

// Takes the stance from the sliders and not from the model, so they must hold this car's values by
// then.
void GarageTuning::save() const { saveStance(stand->currentCar(), chosenStance()); }

}  // namespace cc
