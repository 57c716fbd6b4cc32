#pragma once

#include <optional>

#include "garage/garage_views.h"
#include "menu/main_menu.h"

namespace cc {

class GarageCamera;
class GarageStand;
class GarageTuning;
class ItemPricingUI;

// The customisation windows of the menu's garage: which one is open, its previews and its purchases.
class GarageWindows : public MenuFeature {
 public:
  // The first five are the looks, in their order.
  enum class Window { Decals, Rims, Paint, Neon, Tint, Upgrades, Suspension, Camber };
  static constexpr int kWindowCount = 8;
  static Window windowOf(Look look) { return Window(look); }

  Ref<GarageStand> stand;
  Ref<GarageCamera> camera;
  Ref<GarageTuning> tuning;

  Ref<Object> browseView;
  Ref<Object> customisationBar;
  std::array<Ref<Object>, kWindowCount> garageExtSelected;
  std::array<LookWindow, kLooks.size()> lookWindows;
  UpgradeWindow upgradeWindow;
  SpecPanel specs;
  PriceFace decalPrice;
  Prefab itemPricingPrefab;
  Prefab decalsParticale;
  Prefab purchaseParticles;

  void showBrowseView();
  void showCustomisationBar();
  // The open window's own button closes it.
  void GoToCarExtWindows(Window window);
  // Ends any preview, and fills the open window again from the saved state.
  void ResetGarageCarSettings();

  void previewItem(Look look, int item);
  // Saves the previewed item, buying it if need be.
  void BuyRequiredProduct();
  void GoToCarUpgrades(int upgradeOption);
  void ApplyCarModifications();

 private:
  void OnEnable() override;
  void open(std::optional<Window> window);
  void moveCamera() const;
  std::optional<Look> openLook() const;
  void showDecalPrice() const;
  void placePriceTag(Look look);
  void removePriceTag();
  void acknowledge(Payment payment, std::string_view item) const;

  std::optional<Window> open_;
  int chosenItem_ = 0;  // of the open look window
  Ref<ItemPricingUI> instantitedItemPricingUI;
};

}  // namespace cc
