/*
 * Builds the window in which a look's items are picked, and the tile that opens it. The look
 * selects the names and icon from a table, then the shape of the row, then the kind of button,
 * while the loop over item numbers is the same for all looks. The finished window holds a record
 * for each button with its glow and corner marks, and a press passes the item number to the
 * caller's callback.
 */
#include "content/screens/garage/garage_widgets.h"

namespace cc {
namespace {

using namespace theme;

// Tiles stand 24 above the bottom and are 84 high, so their top is at 108 and the windows open 10
// above it.
constexpr float kAboveTiles = 118;

constexpr float kTagHeight = 76;    // above the items
constexpr float kTagOverhang = 44;  // beside the first and the last
// Decal cards use this one body whichever car is on show.
constexpr const char* kDecalBody = "coupe";

struct Naming {
  const char* tile;
  const char* item;
  char32_t glyph;
  const char* title;
};

// Indexed by the value of Look, so the entries must stay in the order of its enumerators.
constexpr std::array<Naming, kLooks.size()> kNamings{{
    {"garage.decals", "decal", icon::kDecal, "DECALS"},
    {"garage.rims", "rims", icon::kRims, "RIMS"},
    {"garage.paint", "paint", icon::kPaint, "PAINT"},
    {"garage.neon", "neon", icon::kBulb, "NEON"},
    {"garage.tint", "tint", icon::kTint, "TINT"},
}};

// Item 0 means no neon: it gets a dark swatch with a muted icon in place of a colour.
Widget addNeonSwatch(const Widget& row, std::string name, int neon) {
  const Color light = at(carTable().neonColors, neon);
  const Widget swatch = row.swatch(std::move(name), neon == 0 ? kNavy : light);
  if (neon == 0) swatch.icon(icon::kNone, 30).color(kMuted);
  swatch.image(sprites::glow(), 76).color(withAlpha(light, 0.55f)).additive();
  return swatch;
}

// Besides returning the button, this adds the decal thumbnails to window.paintedParts, two for
// each decal with the top view first, so their paintwork can be tinted later.
Widget addButton(LookWindow& window, const Widget& row, int number) {
  std::string name = fmt::format("{}.{}", at(kNamings, int(window.look)).item, number);
  if (window.look == Look::Paint) return row.swatch(name, at(carTable().paints, number));
  if (window.look == Look::Tint) return row.swatch(name, at(carTable().windowTints, number));
  if (window.look == Look::Neon) return addNeonSwatch(row, name, number);
  if (window.look == Look::Rims) {
    const Widget card = row.cardButton(name, vec2(88), kMuted).silent();
    card.image(thumbnails::rim(number), 76);
    return card;
  }
  const Widget card = row.cardButton(name, {146, 112});
  window.paintedParts.push_back(addCarThumbnail(card, thumbnails::topView(kDecalBody, number), {135, 54}, {0, 23}));
  window.paintedParts.push_back(addCarThumbnail(card, thumbnails::sideView(kDecalBody, number), {135, 45}, {0, -25}));
  return card;
}

// Lock and remove marks take the same corner, so showing both at once would draw one over the
// other.
Widget addCornerMark(const Widget& button, char32_t glyph, Color color) {
  const Widget mark = button.image(sprites::disc(), 24).at(anchor::kBottomRight, {1, -1}).color(kInk);
  mark.icon(glyph, 16).color(color);
  return mark.hidden();
}

// The list is taller than its items, so that it does not cut off the price tag.
Widget addScrollingRow(const Widget& root) {
  const Widget list = root.list("list", {0, 104 + kTagHeight}, 0, 8).at(anchor::kBottom, {0, kAboveTiles}).stretchX();
  const Widget content = list.part("content").at(anchor::kBottomLeft);
  // A price tag is 176 wide and a rim card 88, so a tag centred on a card sticks out 44 on either
  // side. The padding keeps that room at the ends of the list.
  content.get<Layout>()->padding.x = kTagOverhang;
  return content;
}

Widget addRow(const Widget& root, Look look) {
  if (look == Look::Rims) return addScrollingRow(root);
  if (look == Look::Decal) return root.row(8).at(anchor::kBottomLeft, {kMargin + 12, kAboveTiles + 4});
  // Both ends of the range count, hence the 1: items 0 to 5 would make 6 swatches.
  const float swatches = float(lastItem(look) - firstItem(look) + 1);
  return root.panel({swatches * (kSmallestControl + 6) + 44, 76})
      .at(anchor::kBottomLeft, {kMargin + 12, kAboveTiles + 2})
      .row(6);
}

}  // namespace

Widget buildLookTile(const Widget& row, Look look) {
  const Naming& naming = at(kNamings, int(look));
  return row.tile(naming.tile, naming.glyph, naming.title).size(kGarageTileSize);
}

LookWindow buildLookWindow(const Widget& parent, Look look, const std::function<void(int)>& chosen) {
  const Widget root = parent.group(at(kNamings, int(look)).item).hidden();
  const Widget row = addRow(root, look);
  LookWindow window{.look = look, .root = root};
  // The records follow item order but start at position 0, so a look whose first item is 1 has
  // item 1 in items[0].
  for (int number = firstItem(look); number <= lastItem(look); ++number) {
    // Copies the callback and the number, because the button outlives this call and its reference
    // parameter.
    const Widget button = addButton(window, row, number).onClick([chosen, number] { chosen(number); });
    window.items.push_back({.button = button,
                            .glow = button.part("selected"),
                            .lock = addCornerMark(button, icon::kLock, kGold),
                            .removeImg = addCornerMark(button, icon::kRestart, kCyan)});
  }
  return window;
}

}  // namespace cc
