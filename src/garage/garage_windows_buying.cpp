/*
 * Previews items on the shown car and turns the chosen one into a purchase. previewItem records
 * the choice and dresses the model; an item that takes no coins goes straight on to
 * BuyRequiredProduct, and another gets a price tag whose button leads to the same method. Decals
 * wait for a separate purchase and show their price on a fixed face. Items, upgrades and tuning
 * report a completed payment through acknowledge.
 */
#include "garage/car_modifier_main_menu.h"
#include "garage/garage_stand.h"
#include "garage/garage_tuning.h"
#include "garage/garage_windows.h"
#include "garage/item_pricing_ui.h"
#include "garage/voucher_badges.h"
#include "garage/voucher_note.h"

namespace cc {

void GarageWindows::previewItem(Look look, int item) {
  // A plain car shows the first decal as chosen without wearing it, so decals always preview.
  if (look != openLook() || (item == chosenItem_ && look != Look::Decal)) return;
  const int car = stand->currentCar();
  // Set before the steps below, which read this member for the price, the purchase and the tag.
  chosenItem_ = item;
  at(lookWindows, int(look)).showChoice(item);
  notePreview(car, look, item);
  stand->shownModel()->preview(look, item);

  if (look == Look::Decal) {
    instantiate(decalsParticale, kUp);
    showDecalPrice();
  } else if (ownsItem(car, look, item) || itemCost(look, item).vouchersHeld() > 0) {
    // Also removes a tag left by the previous preview. With a voucher, the tap itself spends it.
    BuyRequiredProduct();
  } else {
    placePriceTag(look);
  }
  if (look == Look::Rims) menu->PlayBtnSound(MenuSound::RimChoice);
}

void GarageWindows::BuyRequiredProduct() {
  const std::optional<Look> look = openLook();
  if (!look) return;
  const int car = stand->currentCar();
  const Payment payment = applyItem(car, *look, chosenItem_, itemCost(*look, chosenItem_));
  acknowledge(payment, nameOf(*look));
  // A failed payment leaves the preview and its tag in place.
  if (payment == Payment::Short) return;
  removePriceTag();
  at(lookWindows, int(*look)).showCar(car);
  if (look != Look::Decal) return;
  stand->shownModel()->preview(*look, chosenItem_);
  // The decal is saved by now, so its face changes from a price to "FITTED".
  showDecalPrice();
  menu->PlayBtnSound(MenuSound::Click);
}

void GarageWindows::GoToCarUpgrades(int upgradeOption) {
  const int car = stand->currentCar();
  const Payment payment = buyUpgrade(car, upgradeOption);
  // A full track or a short wallet gains no level and so earns no points. addRankPoints reads the
  // new level, so it has to follow the purchase.
  if (payment == Payment::Coins || payment == Payment::Voucher) addRankPoints(car, upgradeOption);
  acknowledge(payment, upgradeName(upgradeOption));
  upgradeWindow.showCar(car);
  specs.showCar(car);
}

void GarageWindows::ApplyCarModifications() {
  if (open_ != Window::Suspension && open_ != Window::Camber) return;
  // Payment comes before saving, so a short wallet leaves the saved values as they were.
  const Payment payment = pay(tuningCost());
  if (payment == Payment::Short) return menu->PlayBtnSound(MenuSound::Denied);
  tuning->save();
  acknowledge(payment, kTuningName);
  // Closing the panel shows the saved values again, so save() has to come first.
  showCustomisationBar();
}

void GarageWindows::acknowledge(Payment payment, std::string_view item) const {
  // Nothing was paid, so there is no balance to refresh and no purchase to celebrate.
  if (payment == Payment::Nothing) return;
  if (payment == Payment::Short) {
    menu->PlayBtnSound(MenuSound::Denied);
    menu->GoToOutofResources();
    return;
  }
  menu->PlayBtnSound(MenuSound::Purchase);
  if (payment == Payment::Voucher) VoucherNote::show(item);
  menu->ResetUIInfo();
  VoucherBadges::ShowIndicators();
  instantiate(purchaseParticles, kUp);
}

void GarageWindows::showDecalPrice() const {
  decalPrice.showOffer(stand->currentCar(), Look::Decal, chosenItem_, itemCost(Look::Decal, chosenItem_));
}

void GarageWindows::placePriceTag(Look look) {
  const Ref<Object> item = at(lookWindows, int(look)).item(chosenItem_).button;
  // One tag is made at the first need and then moved from item to item.
  if (!instantitedItemPricingUI) instantitedItemPricingUI = instantiate(itemPricingPrefab, item)->get<ItemPricingUI>();
  instantitedItemPricingUI->placeOn(item, itemCost(look, chosenItem_).gold);
}

void GarageWindows::removePriceTag() {
  // The member is emptied before the tag is destroyed, so the next placePriceTag makes a new one.
  // With no tag, nothing happens.
  if (const Ref<ItemPricingUI> tag = std::exchange(instantitedItemPricingUI, {})) destroy(tag->object());
}

}  // namespace cc
