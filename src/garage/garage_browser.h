#pragma once

#include "menu/main_menu.h"

namespace cc {

class GarageCamera;
class GarageStand;
class GarageWindows;
class Image;

// Walks through the garage's cars and selects one for the runs to come.
class GarageBrowser : public MenuFeature {
 public:
  struct CarCard {
    Ref<Object> selected;
    Ref<Image> paintwork;
  };

  Ref<GarageStand> stand;
  Ref<GarageCamera> camera;
  Ref<GarageWindows> windows;

  Ref<Object> nextCarBtn;
  Ref<Object> prevCarBtn;
  std::vector<CarCard> carCards;  // in garage order
  Ref<Text> categoryTxt;
  Ref<Text> nameTxt;
  Ref<Text> gradeTxt;
  Ref<Text> selectTxt;

  void NextCar();
  void PreviousCar();
  void GoToSpecificCar(int carIndex);
  // Shows the car in the browse view.
  void ShowGarageCar(int carIndex);
  void showBrowseView();
  void SelectCurrentCar();

 private:
  void OnEnable() override;
  void Update() override;
  void SetupGarageForPlayer();
  void showSelectedCar();
  void openOnOfferedUpgrade();
  void describe(int carIndex) const;

  bool selected_ = false;  // in this visit
};

}  // namespace cc
