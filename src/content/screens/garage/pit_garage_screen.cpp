/*
 * Builds the garage screen for a pit stop, its top bar and the dialog for too few coins, and wires
 * them to two components. The checkpoint gets the car browser, title and continue button, while
 * the pit garage gets the tiles, windows, wallets and sounds. A table of looks pairs each one with
 * the methods that preview and apply it, and both the tiles and the look windows are built from
 * that table. Tiles must be added before the upgrade window, whose DONE tile takes over the
 * highlight slot for upgrades.
 */
#include "content/kit/ui.h"
#include "content/scenes/run_pit_lane.h"
#include "content/screens/garage/garage_widgets.h"
#include "content/sounds/sounds.h"
#include "garage/check_point.h"
#include "garage/pit_garage.h"
#include "platform/audio/audio_source.h"
#include "platform/tween/tween_animation.h"

namespace cc {
namespace {

using namespace theme;

// The preview method takes the number of the item pressed, while the apply method takes nothing
// and so works on what the garage already has in preview.
struct Shelf {
  Look look;
  void (PitGarage::*preview)(int);
  void (PitGarage::*apply)();
};

// The order here is the order of the tiles on screen. Windows and prices are stored by look, so it
// can change without affecting them.
constexpr Shelf kShelves[] = {
    {Look::Paint, &PitGarage::GoToCarPainting, &PitGarage::ApplyCarPaintModifications},
    {Look::Rims, &PitGarage::GoToCarRimsChange, &PitGarage::ApplyCarRimModification},
    {Look::Decal, &PitGarage::GoToCarDacels, &PitGarage::ApplyCarDecalsModifications},
    {Look::Neon, &PitGarage::SetNeonLightsOnCar, &PitGarage::ApplyNeonLightSetting},
    {Look::Tint, &PitGarage::SetCarWindowsTint, &PitGarage::ApplyCarWindowsTint},
};

// Each time the screen is enabled the alpha drops to 0 and rises to 1 in 0.25. Setting it inside
// the function makes the fade start from nothing on later openings too.
void fadeInWhenShown(const Screen& screen) {
  const Ref<CanvasGroup> group = screen.body.opacity(1);
  const auto appear = [group](TweenAnimation&) {
    group->alpha = 0;
    return tween::fade(group, 1, 0.25f);
  };
  screen.body->add<TweenAnimation>(appear)->playOnEnable = true;
}

void addTopBar(const Ui& ui, Ref<CheckPoint> pit, PitGarage& garage) {
  const Screen screen = ui.screen("PitTopBar");
  fadeInWhenShown(screen);
  pit->topBar = screen;
  const Widget bar = screen.body.image(sprites::topBar(), {0, kTopBarHeight}).at(anchor::kTop).stretchX();
  bar.roundButton("pit.menu", icon::kHome).at(anchor::kLeft, {16, 0}).onClick(pit, &CheckPoint::OnPressGarageButon);
  pit->titleTxt = bar.heading("").at(anchor::kLeft, {92, 0});

  const Widget wallets = bar.row(16).at(anchor::kRight, {-kMargin, 0});
  garage.silverCoinsTxt = wallets.chip(sprites::silverCoin(), "0", kWalletWidth).part("value").named("pit.silver");
  const Widget gold = wallets.chip(sprites::goldCoin(), "0", kWalletWidth);
  garage.goldCoinsTxt = gold.part("value").named("pit.gold");
  // The shine on the gold icon starts hidden and is left for the garage to show.
  garage.coinsUpdateParticales = gold.part("icon").shine(130).hidden();
}

void addBrowser(const Widget& body, Ref<CheckPoint> pit) {
  const Widget plate = body.panel({400, 92}).at(anchor::kTopLeft, {kMargin - 8, kGarageHeaderTop + 6});
  pit->categoryTxt = plate.caption("").at(anchor::kTopLeft, {28, -12});
  const Widget title = plate.row(16).at(anchor::kTopLeft, {22, -32});
  pit->nameTxt = title.heading("", 42).named("pit.car");
  pit->gradeTxt = title.tag("", Style::Primary, {48, 36});
  const Widget speed = body.panel({200, 68}).at(anchor::kTopRight, {-kMargin, kGarageHeaderTop + 6});
  speed.caption("TOP SPEED").at(2, 18);
  pit->topSpeedTxt = speed.number("", 32).at(-2, -10).width(164);

  // The arrows call the checkpoint and not the garage, because the checkpoint holds the browser's
  // texts and buttons.
  const auto arrow = [&](std::string name, char32_t glyph, Key key, void (CheckPoint::*step)()) {
    return body.roundButton(std::move(name), glyph, 72).key(key).onClick(pit, step);
  };
  pit->prevCarBtn =
      arrow("pit.previous", icon::kLeft, Key::Left, &CheckPoint::PreviousCar).at(anchor::kLeft, {kMargin, 20});
  pit->nextCarBtn =
      arrow("pit.next", icon::kRight, Key::Right, &CheckPoint::NextCar).at(anchor::kRight, {-kMargin, 20});
}

// A later tile for the same window replaces the stored highlight. This happens for upgrades, where
// the DONE tile follows the one in the row.
Widget bindTile(const Widget& tile, Ref<PitGarage> garage, int window) {
  garage->garageExtSelected[window] = tile.part("selected");
  return tile.silent().onClick(garage, &PitGarage::GoToCarExtWindows, window);
}

void addTiles(const Widget& bar, Ref<PitGarage> garage) {
  const Widget row = buildTileRow(bar);
  garage->tiles = row;
  // The badges live on the garage's object, so they do not depend on the row of tiles being shown.
  auto& badges = garage->object()->add<VoucherBadges>()->badges;
  for (const Shelf& shelf : kShelves) {
    const Widget tile = bindTile(buildLookTile(row, shelf.look), garage, PitGarage::windowOf(shelf.look));
    badges.push_back(buildVoucherBadge(tile, itemCost(shelf.look, firstItem(shelf.look))));
  }
  const Widget upgrades = bindTile(buildUpgradesTile(row), garage, PitGarage::kUpgrades);
  badges.push_back(buildVoucherBadge(upgrades, upgradeCost(track::kEngine, 1)));
}

void addLookWindow(const Widget& bar, Ref<PitGarage> garage, const Shelf& shelf) {
  LookWindow& window = garage->lookWindows[size_t(shelf.look)];
  // The handler copies the shelf and the garage reference, then calls the preview method through
  // its pointer with the pressed item's number.
  window = buildLookWindow(bar, shelf.look, [=](int item) { std::invoke(shelf.preview, *garage, item); });
  garage->garageExtWindows[PitGarage::windowOf(shelf.look)] = window.root;
  // Every look window has its own button under this same name, so the name alone does not tell
  // which look it applies; the bound method does.
  const PriceButton apply = buildPriceButton(Widget(window.root), "pit.apply");
  apply.button.onClick(garage, shelf.apply);
  garage->lockObjPrices[size_t(shelf.look)] = apply.face;
}

void addUpgradeWindow(const Widget& bar, Ref<PitGarage> garage) {
  garage->upgradeWindow = buildUpgradeWindow(bar, [=](int track) { garage->GoToCarUpgrades(track); });
  const Widget window(garage->upgradeWindow.root);
  garage->garageExtWindows[PitGarage::kUpgrades] = window;
  const Widget done = buildTileRow(window).tile("garage.upgrades", icon::kLeft, "DONE").size(kGarageTileSize);
  bindTile(done, garage, PitGarage::kUpgrades);
  // The stats belong to the upgrade window and so appear and disappear with it.
  garage->specs = buildSpecPanel(window);
  Widget(garage->specs.root).at(anchor::kTopRight, {-kMargin - 84, kGarageHeaderTop - 76});
  // Lines up with the left edge of the upgrade cards. They stand 24 above the bottom and are 146
  // high, so their top is at 170 and the note sits 8 above it.
  const Widget note = window.panel({370, 32}).at(anchor::kBottomLeft, {kMargin + kGarageTileSize.x + 6, 178});
  note.caption("UPGRADES COUNT FROM YOUR NEXT RUN", kPale).width(340);
}

void addOutOfCoins(const Ui& ui, Ref<PitGarage> garage) {
  const Dialog dialog = ui.dialog("PitOutOfCoins", "NOT ENOUGH COINS");
  dialog.message("Pick up gold on the road and try again at the next stop.");
  // The back key presses OK as well, so the dialog can be closed without touching the button.
  dialog.button("pit.ok", "OK", Style::Primary).key(Key::Back).onClick(garage, &PitGarage::CloseOutOfResourcessPanel);
  garage->outOfResources = dialog;
}

}  // namespace

void addPitGarage(RunScene& scene, Ref<CheckPoint> pit) {
  // The garage is a child of the checkpoint's object, and the checkpoint keeps a reference to it
  // for its own calls.
  const Ref<PitGarage> garage = pit->object()->addChild("Garage")->add<PitGarage>();
  pit->garage = garage;
  garage->buttonSounds = newAudioSource(garage->object(), {.name = "Buttons"});
  garage->btnSounds = clip(Sound::Click);
  garage->purchaseSound = clip(Sound::Purchase);
  garage->deniedSound = clip(Sound::Denied);

  const Ui ui{Widget(scene.overlays)};
  const Screen screen = ui.screen("PitGarage");
  fadeInWhenShown(screen);
  pit->GaragePanel = screen;
  addBrowser(screen.body, pit);
  // Tiles, look windows and the upgrade window all hang under this group, so the checkpoint can
  // hide or show them together. The voucher note goes on the screen body and is not affected.
  const Widget bar = screen.body.group("Customisation");
  pit->modifcationBottomPanel = bar;
  addTiles(bar, garage);
  for (const Shelf& shelf : kShelves) addLookWindow(bar, garage, shelf);
  addUpgradeWindow(bar, garage);
  addVoucherNote(screen.body);
  screen.body.mainButton("pit.continue", "CONTINUE")
      .at(anchor::kBottomRight, {-kMargin, 24})
      .key(Key::Back)
      .onClick(pit, &CheckPoint::Skip);
  addTopBar(ui, pit, *garage);
  addOutOfCoins(ui, garage);
}

}  // namespace cc
