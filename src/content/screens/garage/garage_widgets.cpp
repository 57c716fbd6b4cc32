/*
 * Assembles the upgrade window, stats panel, price button, price tag and smaller pieces out of
 * widgets, and hands back structs of references to the parts that change later. No game state is
 * kept here: figures and prices start empty, and the caller stores the returned struct in its own
 * component. Upgrade cards report presses through the caller's callback, the price button is
 * returned for the caller to bind, and the price tag binds its button to the component it carries.
 * Upgrade cards and price buttons get their price from one helper, so both show the same coin,
 * voucher and number pieces.
 */
#include "content/screens/garage/garage_widgets.h"

#include "garage/item_pricing_ui.h"
#include "garage/voucher_note.h"

namespace cc {
namespace {

using namespace theme;

constexpr float kFoot = 24;
constexpr float kTagWidth = 176;

// Leaves the verb unset, since upgrade cards have none; buildPriceButton fills it in afterwards.
// Coin and voucher stand side by side in the row and the voucher starts hidden, so a new price
// shows the coin.
PriceFace addPriceFace(const Widget& button) {
  const Widget line = button.row(8);
  const Widget coin = line.image(sprites::goldCoin(), 30);
  const Widget voucher = line.image(sprites::voucher(icon::kStar), 36).hidden();
  return {.words = line.number("", 26).named("price").shadow(), .coinIcon = coin, .voucherIcon = voucher};
}

UpgradeWindow::Track addUpgradeCard(const Widget& card, char32_t glyph, const char* title) {
  constexpr float kPipWidth = 54;
  card.icon(glyph, 38).at(anchor::kTopLeft, {14, -12}).color(kCyan);
  card.heading(title, 24).at(anchor::kTopLeft, {62, -8});
  UpgradeWindow::Track track{.gain = card.caption("", kGreen).at(anchor::kTopLeft, {62, -35})};
  const Widget pips = card.row(2).at(0, 4);
  for (Ref<Object>& bar : track.bars) {
    const Widget pip = pips.bar({kPipWidth, 12}, kOrange, kGold);
    // Keeps the inner fill and not the whole pip, so the track's owner can change the fill while
    // the empty pip stays in view.
    bar = pip.part("fill");
  }
  track.price = addPriceFace(card.image(sprites::plate(Style::Secondary), {166, 48}).at(anchor::kBottom, {0, 12}));
  return track;
}

}  // namespace

Widget buildTileRow(const Widget& parent) { return parent.row(-10).at(anchor::kBottomLeft, {kMargin - 4, kFoot}); }

Widget buildUpgradesTile(const Widget& row) {
  return row.tile("garage.upgrades", icon::kWrench, "UPGRADE").size(kGarageTileSize);
}

VoucherBadges::Badge buildVoucherBadge(const Widget& tile, const Cost& purchase) {
  // The same widget serves as the dot to show and as the text that holds the count.
  const Widget dot = tile.badge().at(anchor::kTopRight, {-8, 12}).hidden();
  return {.dot = dot, .purchases = {purchase}, .count = dot};
}

void addVoucherNote(const Widget& parent) {
  constexpr float kAboveWindows = 206;
  // The component sits on the parent, not on the plate, because the plate starts hidden.
  const Ref<VoucherNote> note = parent->add<VoucherNote>();
  const Widget plate = parent.image(sprites::plate(Style::Secondary), {680, 60})
                           .named("VoucherNote")
                           .at(anchor::kBottom, {0, kAboveWindows})
                           .hidden();
  note->note = plate.opacity(1);
  plate.image(sprites::voucher(icon::kStar), 40).at(anchor::kLeft, {26, 0});
  note->text = plate.label("").named("voucher.note").color(kWhite).wrap({580, 52}).at(24, 0);
}

// A card's position in the table is the track number passed to pressed and the index into
// window.tracks, so reordering the cards changes which track a card stands for.
UpgradeWindow buildUpgradeWindow(const Widget& parent, const std::function<void(int)>& pressed) {
  const struct {
    const char* name;
    char32_t glyph;
    const char* title;
  } cards[kUpgradeTracks] = {{"upgrade.engine", icon::kEngine, "ENGINE"},
                             {"upgrade.gear", icon::kGears, "GEARS"},
                             {"upgrade.tyres", icon::kTyre, "TYRES"},
                             {"upgrade.brakes", icon::kBrake, "BRAKES"}};
  const Widget root = parent.group("upgrades").hidden();
  // Starts right of the first tile: that tile runs from kMargin - 4 to kMargin + 108 and the cards
  // begin at kMargin + 118, a gap of 10.
  const Widget row = root.row(10).at(anchor::kBottomLeft, {kMargin + kGarageTileSize.x + 6, kFoot});
  UpgradeWindow window{.root = root};
  for (int track = 0; const auto& [name, glyph, title] : cards) {
    // The handler copies the track number before the next line increments it.
    const Widget card = row.cardButton(name, {190, 146}, kBlue).silent().onClick([pressed, track] { pressed(track); });
    window.tracks[track++] = addUpgradeCard(card, glyph, title);
  }
  return window;
}

SpecPanel buildSpecPanel(const Widget& parent) {
  constexpr float kInset = 18, kRowHeight = 57;
  constexpr int kSegments = 10;
  const vec2 barSize{254, 12};
  const struct {
    int track;
    char32_t glyph;
    const char* title;
  } rows[] = {{track::kGear, icon::kSpeed, "TOP SPEED"},
              {track::kEngine, icon::kBolt, "POWER"},
              {track::kTyres, icon::kSteering, "HANDLING"},
              {track::kBrakes, icon::kBrake, "BRAKES"}};
  const Widget card = parent.card({290, 250}).named("specs");
  SpecPanel panel{.root = card};
  // Rows start at -18 and step down by 57, so the fourth is at -189 and its bar at -218, inside
  // the card's height of 250.
  for (float y = -kInset; const auto& [track, glyph, title] : rows) {
    card.icon(glyph, 22).at(anchor::kTopLeft, {kInset - 2, y}).color(kCyan);
    card.caption(title, kPale).at(anchor::kTopLeft, {kInset + 28, y - 1});
    const Widget next = card.bar(barSize, kGreen, kGreen, kSegments).at(anchor::kTopLeft, {kInset, y - 29});
    // The present value lies over the bar for the next one at the same size and with the same
    // segments, so what shows past its end is the gain.
    const Ref<Image> now = next.image(sprites::barFill(kBlue, kCyan, kSegments), barSize);
    now->fill = Image::Fill::FromLeft;
    // Stored by track number, not by place on the panel, so the rows can be reordered freely.
    panel.rows[track] = {
        .now = now, .next = next, .figure = card.number("", 20).at(anchor::kTopRight, {-kInset, y + 2})};
    y -= kRowHeight;
  }
  return panel;
}

PriceButton buildPriceButton(const Widget& parent, std::string name, std::string verb) {
  const Widget button =
      parent.button(std::move(name), "").width(240).at(anchor::kBottomRight, {-kMargin, 134}).silent();
  PriceFace face = addPriceFace(button);
  // The row exists only once addPriceFace has made it. The verb joins it last and is then moved to
  // the front, to read before the coin and the number.
  face.verb = button.part("row").heading(std::move(verb), 24).color(kCyan);
  face.verb->setSiblingIndex(0);
  return {button, face};
}

Prefab priceTagPrefab() {
  return [] {
    const Widget tag(newObject("price tag"));
    tag->add<RectTransform>()->size = {kTagWidth, 0};
    const Ref<ItemPricingUI> pricing = tag->add<ItemPricingUI>();
    // A small square turned on its corner makes the pointer. It is added before the button, which
    // rests its lower edge on the tag's origin and leaves the lower tip showing.
    tag.image(sprites::rounded(3), 20).at(0, 2).turned(45).color(rgb(0x1A9E44));
    const Widget button =
        tag.button("tag.buy", "", Style::Green).size({kTagWidth, kSmallestControl}).at(0, kSmallestControl / 2);
    const Widget line = button.silent().onClick(pricing, &ItemPricingUI::BuyCurrentItem).row(6);
    line.heading("BUY", 22).shadow();
    line.image(sprites::goldCoin(), 28);
    pricing->itemPrice = line.number("", 24).named("price").shadow();
    return tag.object();
  };
}

Ref<Image> addCarThumbnail(const Widget& parent, const thumbnails::Car& car, vec2 size, vec2 position) {
  const Widget paintwork = parent.image(car.paintwork, size).at(position.x, position.y);
  // The details are a child image of their own, so the returned reference gives access to the
  // paintwork alone.
  paintwork.image(car.details, size);
  return paintwork;
}

}  // namespace cc
