#pragma once

#include "garage/garage_views.h"
#include "garage/saved_looks.h"
#include "menu/main_menu.h"

namespace cc {

class GarageStand;

// The suspension and camber panels: four sliders that lean the shown car while they move.
class GarageTuning : public MenuFeature {
 public:
  Ref<GarageStand> stand;
  Ref<Slider> carFrontSuspensionSlider;
  Ref<Slider> carBackSuspensionSlider;
  Ref<Slider> carFrontCamberSlider;
  Ref<Slider> carBackCamberSlider;
  std::vector<PriceFace> prices;  // of the panels' apply buttons

  void showPanel(Panel which, bool shown) const;
  void showSavedValues() const;
  void save() const;

 private:
  void OnEnable() override;
  Stance chosenStance() const;
  void previewStance();
};

}  // namespace cc
