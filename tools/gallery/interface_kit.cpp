/*
 * Registers three still pictures of the interface widgets as Picture objects that are built before
 * main starts; their build functions run later, once shoot has an engine and a studio ready. Each
 * build function begins with shownPage and puts its widgets on the page body that comes back. The
 * add functions share nothing but that page, so one group can change without touching the others.
 * Names, prices and levels are fixed samples, so the pictures depend on no saved game.
 */
#include "content/kit/ui.h"
#include "gallery.h"

namespace cc {
namespace {

using namespace theme;

// Switches the page's root on and hands back its body, the part that callers fill. The page is
// therefore already active when the first widget lands on it.
Widget shownPage(const Ui& ui, std::string title) {
  const Screen page = ui.page("sheet", std::move(title));
  page.root->setActive(true);
  return page.body;
}

void addTopBar(const Widget& page) {
  // The width is left at 0 for stretchX to settle, so only the height counts here.
  const Widget bar = page.image(sprites::topBar(), {0, kTopBarHeight}).at(anchor::kTop).stretchX();
  bar.image(sprites::logo(), {140, 56}).at(anchor::kLeft, {kMargin, 0});
  const Widget wallets = bar.row().at(anchor::kRight, {-12, 0});
  wallets.chip(sprites::silverCoin(), "365");
  wallets.chip(sprites::goldCoin(), "48,200");
  wallets.roundButton("top.settings", icon::kSettings);
}

void addValues(const Widget& page) {
  // Offsets count right and up from the anchor: from a top corner a negative y leads down into the
  // page, and from a right edge a negative x leads back into it.
  const Widget card = page.card({330, 400}).at(anchor::kTopLeft, {kMargin, -156});
  const Widget rows = card.column(10);
  // The first pair is spelled out because the loop takes its element type from it; bare braces
  // have no type of their own. Both rows print 268, and their bars are filled to 0.8 and 0.6.
  for (const auto& [name, amount] : {std::pair{"TOP SPEED", 0.8f}, {"HANDLING", 0.6f}}) {
    const Widget row = rows.group("row", {280, 48});
    row.icon(icon::kSpeed, 22).color(kCyan).at(anchor::kTopLeft);
    row.caption(name, kPale).at(anchor::kTopLeft, {30, -1});
    row.number("268", 20).at(anchor::kTopRight, {0, 2});
    row.bar({280, 13}, kBlue, kCyan, 10).at(anchor::kBottom, {0, 6}).get<Image>()->setFillAmount(amount);
  }
  rows.bar({280, 16}, kOrange, kGold).get<Image>()->setFillAmount(0.45f);
  rows.slider("sheet.volume", 300).get<Slider>()->setValue(0.6f);
  rows.textEntry("sheet.name", "Your name", 280);
  const Widget paints = rows.row(0);
  for (const Color color : {kDanger, kGold, kGreen, kBlue, kWhite}) paints.swatch("paint", color);
  // The part is looked up from the row and not from one swatch, so the search has to reach inside
  // the swatches.
  paints.part("selected")->setActive(true);
}

// Used by both kit_controls and kit_dialog, so a change here alters two pictures.
void addButtons(const Widget& page) {
  const Widget buttons = page.grid(2, {12, 18}).at(anchor::kTop, {-24, -156});
  buttons.button("sheet.menu", "MENU").withIcon(icon::kHome);
  buttons.button("sheet.watch", "WATCH", Style::Cyan).withIcon(icon::kVideo);
  buttons.button("sheet.quit", "QUIT", Style::Danger);
  buttons.button("sheet.buy", "2,500", Style::Green).withIcon(sprites::goldCoin());
  buttons.button("sheet.claim", "CLAIM", Style::Primary).disabled();
  buttons.button("sheet.spin", "SPIN", Style::Violet);
  // Nothing presses the options in a still picture, so the callback does nothing.
  page.choice({{"low", "LOW"}, {"medium", "MEDIUM"}, {"high", "HIGH"}}, [](int) {}).select(1).at(-24, -76);

  const Widget tiles = page.row(0).at(anchor::kBottomLeft, vec2(kMargin));
  tiles.tile("sheet.paint", icon::kPaint, "PAINT").part("selected")->setActive(true);
  tiles.tile("sheet.rims", icon::kRims, "RIMS");
  tiles.tile("sheet.upgrade", icon::kWrench, "UPGRADE").badge("2");
  page.mainButton("sheet.race", "RACE").withIcon(icon::kFlag).at(anchor::kBottomRight, {-kMargin, kMargin});

  const Widget pedals = page.row(24).at(anchor::kBottom, {50, 40});
  pedals.drivingButton("run.left", icon::kLeft);
  // At 0.7 both the filled and the empty part of the gauge can be seen.
  pedals.drivingButton("run.nos", icon::kFlame, "NOS", kCyan, 96).gauge(120).get<Image>()->setFillAmount(0.7f);
  pedals.drivingButton("run.brake", icon::kBrake, "BRAKE", kDanger);
}

void addList(const Widget& page) {
  // The cards go into the list's content part, not into the list itself.
  const Widget items = page.list("sheet.levels", {380, 400}, 2).at(anchor::kTopRight, {-kMargin, -148}).part("content");
  // Eight cards show three states: level 1 is open, level 2 is open and selected, and levels 3 to
  // 8 carry a lock in place of the star.
  for (int level = 1; level <= 8; ++level) {
    const Widget card = items.cardButton("level", {168, 150}, level < 3 ? kBlue : Color(0));
    card.number(std::to_string(level), 44).at(0, 36);
    card.image(level < 3 ? sprites::star() : sprites::lock(), 56).at(0, -30);
    card.part("selected")->setActive(level == 2);
  }
}

// The 0.1 seconds make four frames of 0.025, and shoot adds a fifth before the capture. The other
// two pictures here run no frames themselves and are caught after shoot's single one.
const gallery::Picture kControls("kit_controls", [](gallery::Studio& studio) {
  const Widget page = shownPage(Ui("Sheet"), "INTERFACE KIT");
  addTopBar(page);
  addValues(page);
  addButtons(page);
  addList(page);
  page.tag("NEW").at(anchor::kTopLeft, {380, -94});
  studio.run(0.1f);
});

const gallery::Picture kSprites("kit_sprites", [](gallery::Studio&) {
  using namespace sprites;
  const Widget page = shownPage(Ui("Sheet"), "");
  page.image(logo(), {500, 200}).at(anchor::kTopLeft, {60, -24});
  page.image(ribbon(kDanger), {460, 84}).at(310, 290).heading("LEVEL UP!").at(0, 8).shadow();
  page.banner("NEAR MISS").size({640, 100}).at(310, 170);
  // Twenty-four sprites at eight to a row fill three rows; one more would start a fourth.
  const Widget emblems = page.grid(8, vec2(28)).at(0, -120);
  // The braced list lives until the loop ends, so a reference to each temporary sprite stays
  // valid.
  for (const Sprite& sprite : {goldCoin(),
                               silverCoin(),
                               goldCoins(),
                               silverCoins(),
                               nos(),
                               fuel(),
                               life(),
                               doubleScore(),
                               doubleCoins(),
                               rewardCard(),
                               magicBox(),
                               boosterBox(),
                               voucher(icon::kPaint),
                               voucher(icon::kEngine, kBlue),
                               token(icon::kShield, kBlue),
                               token(icon::kMagnet, kDanger),
                               goldTrophy(),
                               silverTrophy(),
                               star(),
                               emptyStar(),
                               tick(),
                               lock(),
                               hand(),
                               sparkle()}) {
    emblems.image(sprite, 116);
  }
});

const gallery::Picture kDialog("kit_dialog", [](gallery::Studio&) {
  const Ui ui("Sheet");
  // The page is filled before the dialog is made from the same Ui, which gives the dialog
  // something to stand in front of.
  addButtons(shownPage(ui, "REWARDS"));
  const Dialog dialog = ui.dialog("reward", "DAILY REWARD", {620, 480});
  dialog.body.shine(300).at(0, 60);
  dialog.body.image(sprites::magicBox(), 150).at(0, 60);
  dialog.message("Come back tomorrow for more. Every seventh day in a row brings a magic box.")
      .wrap({520, 70})
      .at(0, -80);
  dialog.button("reward.later", "LATER");
  dialog.button("reward.claim", "CLAIM", Style::Primary);
  dialog.closeButton("popup.close");
  // Switched on once its contents are in place. The toast follows, so both are asked for before
  // the one frame that shoot runs.
  dialog.root->setActive(true);
  showToast("Copied to the clipboard");
});

}  // namespace
}  // namespace cc
