/*
 * Builds the menu's garage screen and wires it to the components that run it. One call creates the
 * browser, windows, tuning and voucher components, gives them a shared stand and camera, and then
 * passes them in a small struct to helpers that add the widgets and store references to them in
 * those components. Presses go straight to component methods, so no control logic lives here. The
 * order of the helpers matters where several tiles are bound to the same window, because the last
 * one bound is the one whose highlight is kept.
 */
#include "content/screens/garage/menu_garage.h"

#include "content/models/car_model.h"
#include "content/models/effects.h"
#include "content/screens/garage/garage_widgets.h"
#include "garage/garage_browser.h"
#include "garage/garage_tuning.h"
#include "garage/garage_windows.h"
#include "menu/animation/border_flare.h"
#include "menu/animation/panel_components_controller.h"
#include "menu/animation/simple_motions.h"

namespace cc {
namespace {

using namespace theme;
using Window = GarageWindows::Window;

// Bundles the screen body and the components for the helpers below. It is a local of addGarage and
// is gone when that returns, so handlers capture the references they need and not this struct.
struct Garage {
  Widget body;
  Ref<GarageBrowser> browser;
  Ref<GarageWindows> windows;
  Ref<GarageTuning> tuning;
  Ref<VoucherBadges> vouchers;
};

Cost engineUpgrade() { return upgradeCost(track::kEngine, 1); }  // takes both kinds of upgrade voucher

// Used for the customise tile and for the garage badge on the main panel, so a change here reaches
// both. Upgrades are left out because the browse view has a tile of its own for them; addGarage
// adds their cost for the main panel.
std::vector<Cost> customisingCosts() {
  return {itemCost(Look::Paint, 0), itemCost(Look::Rims, 1), itemCost(Look::Decal, 1), tuningCost()};
}

// The row's pieces spring open from left to right whenever it appears.
void popInChildren(const Widget& row) {
  constexpr float kStagger = 0.02f;
  const Ref<PanelComonentsController> controller = row->add<PanelComonentsController>();
  // Reads the children once, so the row must be complete by now. Delays grow with position: with
  // nine tiles the last starts after 0.16 and ends at 0.31.
  for (const Ref<Object>& piece : row->children()) {
    controller->components.push_back({.animObj = piece,
                                      .animType = AnimType::Fading,
                                      .animTime = 0.15f,
                                      .animDelay = kStagger * float(piece->siblingIndex())});
  }
}

// A faint spark that runs round the card, whose pivot is its top left corner, and lights a star at two corners.
void addFlare(const Widget& card) {
  const Widget spark = card.image(sprites::glow(), {1200, 420}).color(kCyan).additive();
  // The pivot is moved to the centre so that the middle of the glow, not its edge, sits on the
  // card's corner.
  const auto flare = spark.at(anchor::kTopLeft).pivot(anchor::kCenter)->add<OccilatorKesh>();
  flare->SPEED = 0.01f;
  constexpr float kStar = 44;
  for (const vec2 corner : {anchor::kBottomLeft, anchor::kTopRight}) {
    // Centred on the corner itself, so that it lights the frame and not the figures inside.
    const vec2 onCorner = (corner - anchor::kCenter) * kStar;
    const Widget star =
        card.image(sprites::sparkle(), kStar).color(kCyan).additive().at(corner, onCorner).pivot(anchor::kCenter);
    star->add<SinScalling>();
    // The stars start hidden and are handed to the flare, which shares the card with them.
    flare->starsImg.push_back(star.hidden());
  }
}

void addDescription(const Garage& garage) {
  GarageBrowser& browser = *garage.browser;
  // Dims the wall's neon tubes behind the words.
  garage.body.image(sprites::glow(), {1100, 330}).at(anchor::kTopLeft, {-400, 40}).color(kInk);
  browser.categoryTxt =
      garage.body.caption("").named("category").shadow().at(anchor::kTopLeft, {kMargin + 8, kGarageHeaderTop});
  const Widget title = garage.body.row(20).at(anchor::kTopLeft, {kMargin + 4, kGarageHeaderTop - 20});
  title.get<Layout>()->alignment = anchor::kLeft;
  browser.nameTxt = title.heading("", kTitleText).named("car name").shadow();
  browser.gradeTxt = title.tag("", Style::Primary, {52, 40});
  // The panel comes back without a position. It is kept in the windows component and placed two
  // lines further on, with the top left anchor that addFlare counts on.
  garage.windows->specs = buildSpecPanel(garage.body);
  addFlare(Widget(garage.windows->specs.root));
  Widget(garage.windows->specs.root).at(anchor::kTopLeft, {kMargin, kGarageHeaderTop - 88});
}

// There is one highlight slot per window, so binding a second tile to the same window replaces the
// first tile's highlight. For upgrades the browse tile is bound first, then the one in the
// customisation bar, then the DONE tile, whose highlight stays.
Widget bindTile(const Garage& garage, const Widget& tile, Window window) {
  garage.windows->garageExtSelected[size_t(window)] = tile.part("selected");
  return tile.onClick(garage.windows, &GarageWindows::GoToCarExtWindows, window);
}

// Called for the browse row and for the customisation bar, so two upgrade tiles exist, with a
// badge each for the same cost.
void addUpgradesTile(const Garage& garage, const Widget& row) {
  garage.vouchers->badges.push_back(
      buildVoucherBadge(bindTile(garage, buildUpgradesTile(row), Window::Upgrades), engineUpgrade()));
}

void addCarCards(const Garage& garage, const Widget& view) {
  // The list is inset by the mean of the two, 306 on both sides, and then moved by half their
  // difference, 28 to the left. That leaves 278 free on the left and 334 on the right.
  constexpr float kLeftEnd = 278, kRightEnd = 334;  // from the screen's edges
  const Widget list = view.list("cars", {0, 104}, 0, 8).at(anchor::kBottom).stretchX((kLeftEnd + kRightEnd) / 2);
  list->setLocalPosition({(kLeftEnd - kRightEnd) / 2, 14, 0});
  for (int index = 0; const CarSpec& car : carTable().cars) {
    const Widget card = list.part("content").cardButton(fmt::format("garage.car.{}", index + 1), {136, 84});
    // Control names count from 1 and car numbers from 0, so "garage.car.1" goes to car 0. The
    // increment has to come after the name is made.
    card.onClick(garage.browser, &GarageBrowser::GoToSpecificCar, index++);
    card.caption(car.name, kPale).at(0, -26).width(124);
    // Cards are stored in the order of the car table, so a car's number is also its card's index.
    garage.browser->carCards.push_back(
        {card.part("selected"), addCarThumbnail(card, thumbnails::sideView(car.body), {126, 42}, {0, 10})});
  }
}

void addBrowseView(const Garage& garage) {
  const Widget view = garage.body.group("browse");
  garage.windows->browseView = view;
  // Both arrows differ only in name, icon, key and the browser method they call; the caller places
  // them.
  const auto arrow = [&](std::string name, char32_t glyph, Key key, void (GarageBrowser::*step)()) {
    return view.roundButton(std::move(name), glyph, 64).key(key).onClick(garage.browser, step);
  };
  garage.browser->prevCarBtn = arrow("garage.previous", icon::kLeft, Key::Left, &GarageBrowser::PreviousCar)
                                   .at(anchor::kBottomLeft, {kMargin, 172});
  garage.browser->nextCarBtn =
      arrow("garage.next", icon::kRight, Key::Right, &GarageBrowser::NextCar).at(anchor::kBottomRight, {-kMargin, 172});

  const Widget row = buildTileRow(view);
  const Widget customise = row.tile("garage.customise", icon::kPalette, "CUSTOMISE").width(140);
  customise.onClick(garage.windows, &GarageWindows::showCustomisationBar);
  // The badge builder takes a single cost, so an empty one is passed and the whole list replaces
  // it on the next line.
  garage.vouchers->badges.push_back(buildVoucherBadge(customise, {}));
  garage.vouchers->badges.back().purchases = customisingCosts();
  addUpgradesTile(garage, row);
  addCarCards(garage, view);
}

void addCustomisationBar(const Garage& garage) {
  const Widget row = buildTileRow(garage.body).hidden();
  garage.windows->customisationBar = row;
  row.tile("garage.cars", icon::kCar, "CARS").width(96).onClick(garage.browser, &GarageBrowser::showBrowseView);
  // This is the order on screen and it differs from that of the Look values. Windows are found
  // through windowOf, so the tiles can be rearranged without touching any index.
  for (const Look look : {Look::Paint, Look::Rims, Look::Decal, Look::Neon, Look::Tint}) {
    const Widget tile = bindTile(garage, buildLookTile(row, look), GarageWindows::windowOf(look));
    // The first item's cost stands for the whole look.
    garage.vouchers->badges.push_back(buildVoucherBadge(tile, itemCost(look, firstItem(look))));
  }
  // Height and camber share one tuning cost, so their badges count the same vouchers.
  const auto addTuningTile = [&](std::string name, char32_t glyph, std::string title, Window window) {
    const Widget tile = row.tile(std::move(name), glyph, std::move(title)).size(kGarageTileSize);
    garage.vouchers->badges.push_back(buildVoucherBadge(bindTile(garage, tile, window), tuningCost()));
  };
  addTuningTile("garage.suspension", icon::kSuspension, "HEIGHT", Window::Suspension);
  addTuningTile("garage.camber", icon::kTune, "CAMBER", Window::Camber);
  addUpgradesTile(garage, row);
  // Must stay after the last tile is added, or later tiles would appear without the animation.
  popInChildren(row);
}

void addWindows(const Garage& garage) {
  const Ref<GarageWindows> windows = garage.windows;
  for (const Look look : kLooks) {
    // The window is stored by the value of its look, and the handler keeps its own copies of the
    // look and the component reference.
    windows->lookWindows[size_t(look)] =
        buildLookWindow(garage.body, look, [=](int item) { windows->previewItem(look, item); });
  }
  // The button is a child of the decal window, so it is shown and hidden along with it.
  const PriceButton apply = buildPriceButton(Widget(windows->lookWindows[size_t(Look::Decal)].root), "decal.apply");
  apply.button.onClick(windows, &GarageWindows::BuyRequiredProduct);
  windows->decalPrice = apply.face;

  windows->upgradeWindow = buildUpgradeWindow(garage.body, [=](int track) { windows->GoToCarUpgrades(track); });
  const Widget row = buildTileRow(Widget(windows->upgradeWindow.root));
  // Fills the place that the upgrade window leaves free at the start of the row. It makes the same
  // call as the tile that opens the window, with the same argument.
  bindTile(garage, row.tile("garage.upgrades", icon::kLeft, "DONE").size(kGarageTileSize), Window::Upgrades);

  windows->itemPricingPrefab = priceTagPrefab();
  windows->decalsParticale = effects::pickBurst(kCyan);
  windows->purchaseParticles = effects::pickBurst(kGold);
}

struct TuningPanel {
  Widget root;
  Ref<Slider> front, rear;
};

// Both sliders run from least to 1, and the name prefixes the controls, as in "camber.front" and
// "camber.apply".
TuningPanel addTuningPanel(const Garage& garage, const std::string& name, float least, const char* range) {
  const Widget root = garage.body.group(name).hidden();
  const Widget plate = root.panel({880, 96}).at(anchor::kBottomLeft, {kMargin + 12, 120});
  const auto addSlider = [&](const char* end, const char* title, float x) {
    plate.label(title).color(kWhite).at(anchor::kTopLeft, {x + 14, -12});
    // Measured from the right edge of the 880 wide plate. For the front slider at 28 this gives
    // -466, so the caption ends at 414, which is 14 short of the slider's end at 428.
    plate.caption(range, kMuted).at(anchor::kTopRight, {x + 386 - 880, -15});
    return plate.slider(fmt::format("{}.{}", name, end), 400, least, 1).at(anchor::kBottomLeft, {x, 4});
  };
  const PriceButton apply = buildPriceButton(root, name + ".apply", "SAVE");
  apply.button.onClick(garage.windows, &GarageWindows::ApplyCarModifications);
  // Prices are added in the order the panels are built, suspension first and camber second.
  garage.tuning->prices.push_back(apply.face);
  // The sliders are 400 wide, from 28 to 428 and from 452 to 852, which leaves 28 at either side
  // of the plate and 24 between them.
  return {root, addSlider("front", "FRONT", 28), addSlider("rear", "REAR", 452)};
}

// The menu also gets each root as a panel of its own, while the sliders go to the tuning
// component.
void addTuningPanels(const Garage& garage, MainMenuScript& menu) {
  const TuningPanel suspension = addTuningPanel(garage, "suspension", -1, "LOW - HIGH");
  menu.setPanel(Panel::Suspension, suspension.root);
  garage.tuning->carFrontSuspensionSlider = suspension.front;
  garage.tuning->carBackSuspensionSlider = suspension.rear;
  const TuningPanel camber = addTuningPanel(garage, "camber", 0, "UPRIGHT - TILTED");
  menu.setPanel(Panel::Camber, camber.root);
  garage.tuning->carFrontCamberSlider = camber.front;
  garage.tuning->carBackCamberSlider = camber.rear;
}

}  // namespace

void addGarage(MenuScene& scene) {
  const Screen screen = scene.pages.screen("garage");
  scene.menu->setPanel(Panel::Garage, screen);
  // The voucher badges go on the menu's own object, not with the garage features, since one of
  // them belongs to the main panel.
  const Garage garage{screen.body, scene.addFeature<GarageBrowser>(), scene.addFeature<GarageWindows>(),
                      scene.addFeature<GarageTuning>(), scene.menu->object()->add<VoucherBadges>()};
  // The stand is built once and shared by all three components, so they work on the same cars. The
  // camera below is shared by two in the same way.
  garage.browser->stand = garage.windows->stand = garage.tuning->stand = addGarageStand(scene);
  garage.browser->camera = garage.windows->camera = addGarageCamera(scene);
  garage.browser->windows = garage.windows;
  garage.windows->tuning = garage.tuning;

  addDescription(garage);
  addBrowseView(garage);
  addCustomisationBar(garage);
  addWindows(garage);
  addTuningPanels(garage, *scene.menu);
  addVoucherNote(garage.body);
  const Widget select = garage.body.mainButton("garage.select", "SELECT").at(anchor::kBottomRight, {-kMargin, 24});
  garage.browser->selectTxt = select.onClick(garage.browser, &GarageBrowser::SelectCurrentCar).part("label");

  // This dot is on the main panel and has no count text. It covers customising and upgrades
  // together.
  VoucherBadges::Badge anyVoucher{.dot = scene.main.garageBadge, .purchases = customisingCosts()};
  anyVoucher.purchases.push_back(engineUpgrade());
  garage.vouchers->badges.push_back(anyVoucher);
}

// Loads the models at the level of detail that the stand builds its cars with, and the rim
// pictures that the rim window shows.
LoadJobs garageJobs() {
  LoadJobs jobs = carModelJobs(CarDetail::Garage);
  jobs += thumbnails::rimJobs();
  return jobs;
}

}  // namespace cc
