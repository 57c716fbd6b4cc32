#pragma once

#include "content/kit/widget.h"
#include "content/screens/garage/thumbnails.h"
#include "garage/garage_views.h"
#include "garage/voucher_badges.h"

// The windows that the menu's garage and the pit lane share. Each is given a parent that fills the screen.
namespace cc {

// The top of the car's name and figures in either garage, below the top bar.
inline constexpr float kGarageHeaderTop = -theme::kTopBarHeight - 22;

// A row of tiles along the bottom left; the look windows open just above it.
inline const vec2 kGarageTileSize{112, 84};
Widget buildTileRow(const Widget& parent);
// "garage.paint", "garage.rims", "garage.decals", "garage.neon" or "garage.tint".
Widget buildLookTile(const Widget& row, Look look);
Widget buildUpgradesTile(const Widget& row);  // "garage.upgrades"
// A dot on the tile that counts the vouchers for that purchase.
VoucherBadges::Badge buildVoucherBadge(const Widget& tile, const Cost& purchase);

// A note above the look windows that a voucher paid; for VoucherNote::show.
void addVoucherNote(const Widget& parent);

// Hidden. Its controls are "paint.N", "rims.N", "decal.N", "neon.N" or "tint.N", by item number.
LookWindow buildLookWindow(const Widget& parent, Look look, const std::function<void(int item)>& chosen);
// Hidden. It leaves the place of the row's first tile free. Its controls are "upgrade.engine" and so on.
UpgradeWindow buildUpgradeWindow(const Widget& parent, const std::function<void(int track)>& pressed);
// 290 x 250, for the caller to place.
SpecPanel buildSpecPanel(const Widget& parent);

// A button that sits above the screen's main button, for the caller to bind.
struct PriceButton {
  Widget button;
  PriceFace face;
};
PriceButton buildPriceButton(const Widget& parent, std::string name, std::string verb = "BUY");

// Carries an ItemPricingUI; its control is "tag.buy". Instantiate it, then call placeOn.
Prefab priceTagPrefab();

// Returns the paintwork, to tint.
Ref<Image> addCarThumbnail(const Widget& parent, const thumbnails::Car& car, vec2 size, vec2 position);

}  // namespace cc
