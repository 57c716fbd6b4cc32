/*
 * Builds the map: a 3D board with its own camera, and a page of labels that follow places on the
 * board. The camera's Move component gets a set of empty objects as viewpoints and is shared by
 * the pins, the view choice and the purchase dialog. MapPanel keeps the board, the camera and the
 * widgets that depend on which worlds are owned. The board is built first, then the camera, and
 * after that the page, because each step uses the one before.
 */
#include "content/models/map_board.h"
#include "content/screens/menu/shell_screens.h"
#include "menu/map_camera.h"
#include "menu/map_panel.h"
#include "menu/map_pin.h"
#include "menu/map_table.h"
#include "platform/render/camera.h"

namespace cc {
namespace {

using namespace theme;

const vec3 kBoardCentre{0, 0, 3000};
constexpr float kTilt = 25;  // the camera looks up the board by this much
constexpr float kEnvironmentsDistance = 1300, kModesDistance = 1500, kCloseDistance = 650;
constexpr float kModesViewLift = 100;  // brings the pads down to the middle of the window
constexpr float kBelowTopBar = 0.86f, kAboveControls = 0.16f;
constexpr float kWidestView = 62;
const vec2 kPinSize{190, 46};
constexpr float kPinLift = 34;  // keeps the label over the island's far edge

// A point in front of `place` from which the tilted camera sees it in the middle.
vec3 viewOf(vec3 place, float distance) {
  // Distance is measured along z, not along the line of sight. The camera looks up by 25 degrees,
  // so it must also stand lower by distance * tan(25): at 1300 that is about 606, which puts the
  // view of the board's centre at (0, -606, 1700).
  return place + vec3(0, -distance * std::tan(glm::radians(kTilt)), -distance);
}

// An empty object that does nothing but mark a place for the camera.
Ref<Object> addSpot(const Ref<Object>& parent, std::string name, vec3 position) {
  const Ref<Object> spot = newObject(std::move(name), parent);
  spot->setPosition(position);
  return spot;
}

Ref<Move> addMapCamera(const MapBoard& board) {
  const Ref<Object> object = newObject("Map camera", board.root);
  object->setPosition(viewOf(kBoardCentre, kEnvironmentsDistance));
  object->setEulerAngles({-kTilt, 0, 0});
  const Ref<Camera> camera = object->add<Camera>();
  camera->fieldOfView = kWidestView;
  camera->farClipPlane = 16000;
  camera->nearClipPlane = 5;
  camera->depth = 1;
  camera->background = kInk;

  const Ref<Move> move = object->add<Move>();
  move->sensitivity = mapTable().sensitivity;
  move->speed = mapTable().speed;
  move->zoomSpeed = mapTable().zoomSpeed;
  // Taken from the camera's own starting position, so the world view and the opening view cannot
  // drift apart.
  move->envCamPos = addSpot(board.root, "Environments view", object->position());
  // The middle pad, index 2 of five, stands for the whole row. Just its height and depth are used;
  // x is fixed at 0.
  const vec3 pads = board.modes[kMapModes / 2]->position();
  move->modesCamPos = addSpot(board.root, "Modes view", viewOf({0, pads.y + kModesViewLift, pads.z}, kModesDistance));
  // Filled in the order of the environments, so the number that a pin passes to the camera also
  // finds its viewpoint here.
  for (const Ref<Object>& island : board.environments) {
    move->envPoints.push_back(addSpot(board.root, "Close view", viewOf(island->position(), kCloseDistance)));
  }
  return move;
}

Widget addPin(const Widget& layer, Ref<Object> point) {
  // The holder carries the MapPin that follows the point, and the label hangs in a group inside
  // it. The lift is thus an offset within the holder, and callers add their widgets to the inner
  // group that is returned.
  const Widget holder = layer.group("pin", kPinSize);
  const Ref<MapPin> pin = holder->add<MapPin>();
  pin->point = point;
  // The same distance as the world view, so that view is the reference for the pins.
  pin->referenceDistance = kEnvironmentsDistance;
  pin->highest = kBelowTopBar;
  pin->lowest = kAboveControls;
  const Widget shown = holder.group("shown").at(0, kPinLift);
  pin->shown = shown;
  return shown;
}

// Must be called in order of envNo, because the glow and the unlock button are pushed and their
// index in those lists is the environment.
void addEnvironmentPin(const Widget& layer, const MapBoard& board, Ref<MapPanel> map, int envNo) {
  const Widget pin = addPin(layer, board.environments[envNo]);
  // Larger than the pin by 12 on each side and added before the button, so it shows as a frame
  // around it.
  const Widget glow = pin.image(sprites::frame(), kPinSize + vec2(24)).color(kGold).pulsing(1.04f).hidden();
  map->envGlows.push_back(glow);
  // Names count from 1 while the handlers receive envNo from 0: environment 0 is "map.env.1".
  const Widget button = pin.button(fmt::format("map.env.{}", envNo + 1), at(mapTable().envNames, envNo)).size(kPinSize);
  button.onClick(map->mapCamera, &Move::OnSetIndex, envNo).onClick(map->mapCamera, &Move::SelectedEnv, envNo);

  // Starts hidden. It sits just below the label, 46 + 6 = 52 down from the top.
  const Widget unlock = pin.button(fmt::format("map.buy.{}", envNo + 1), "UNLOCK", Style::Primary)
                            .size({160, 50})
                            .withIcon(icon::kLock)
                            .at(anchor::kTop, {0, -kPinSize.y - 6})
                            .onClick(map, &MapPanel::OfferEnvironment, envNo)
                            .hidden();
  map->envUnlockBtns.push_back(unlock);
}

void addModePin(const Widget& layer, const MapBoard& board, Ref<MapPanel> map, int mode, Ref<Object> closeView) {
  // The order must match board.modes, since one index picks the text, the icon and the pad.
  static const std::array<std::pair<char32_t, const char*>, kMapModes> kModes{{{icon::kRoad, "ENDLESS"},
                                                                               {icon::kTarget, "CHALLENGES"},
                                                                               {icon::kFlag, "DRAG RACE"},
                                                                               {icon::kTraffic, "TRAFFIC RACE"},
                                                                               {icon::kTrophy, "TRACK RACE"}}};
  const Widget pin = addPin(layer, board.modes[mode]);
  pin.button(fmt::format("map.mode.{}", mode + 1), kModes[mode].second, Style::Cyan)
      .size(kPinSize)
      .withIcon(kModes[mode].first)
      .onClick(map->mapCamera, &Move::OnSetIndex, mode)
      .onClick(map->mapCamera, &Move::OnSelectZoomIn, closeView);
}

void addPurchaseDialog(const MenuScene& scene, Ref<MapPanel> map) {
  const Dialog dialog = scene.dialogs.dialog("environment", "NEW WORLD", {640, 360});
  scene.menu->setPanel(Panel::EnvironmentPurchase, dialog);
  // Needs map->mapCamera, so the camera has to be made before this dialog.
  map->mapCamera->envSelection = dialog;
  map->envNameTxt = dialog.body.heading("", 40).named("environment.name").color(kGold).shadow().at(0, 70);
  dialog.body.label("Unlock this world for good:", 22).color(kPale).at(0, 20);
  const Widget prices = dialog.body.row(16).at(0, -36);
  // The chip is a picture with a number; just its "value" part is kept, as the text that changes.
  // Both prices show "0" until they are filled in.
  map->objGoldPriceTxt = prices.chip(sprites::goldCoin(), "0", 190).part("value").named("environment.gold");
  map->objSilverPriceTxt = prices.chip(sprites::silverCoin(), "0", 150).part("value").named("environment.silver");
  dialog.button("environment.cancel", "CANCEL").onClick(map, &MapPanel::CloseEnvironmentPurchase);
  dialog.button("environment.buy", "BUY", Style::Primary)
      .withIcon(icon::kUnlocked)
      .silent()
      .onClick(map, &MapPanel::ConfirmBuyEnviorment);
}

void addViewChoice(const Widget& body, Ref<Move> camera) {
  // Index 0 is WORLDS and anything else is MODES, in the order of the choices below.
  const auto choose = [camera](int index) {
    index == 0 ? camera->GoToEnviormentSelection() : camera->GoToModesSelection();
  };
  body.choice({{"map.worlds", "WORLDS"}, {"map.modes", "MODES"}}, choose, 180)
      .at(anchor::kBottomLeft, {kMargin, 26})
      .select(0);
  body.caption("Drag to look around, pinch to zoom, tap a place to fly there", kPale)
      .at(anchor::kBottomRight, {-kMargin, 40});
}

}  // namespace

LoadJobs mapJobs() { return mapBoardJobs(); }

// Needs the map tile that the main panel stores in scene.main.
void addMap(MenuScene& scene) {
  const Ref<MapPanel> map = scene.addFeature<MapPanel>();
  const MapBoard board = buildMapBoard(kBoardCentre);
  // The camera and its viewpoints are added below this root too, so one switch covers the whole 3D
  // side of the map.
  board.root->setActive(false);
  map->mapStage = board.root;
  map->mapCamera = addMapCamera(board);
  scene.main.map.onClick(map, &MapPanel::GoToMap);

  const Screen screen = scene.pages.screen("map");
  scene.menu->setPanel(Panel::Map, screen);
  const Widget pins = screen.body.group("pins");
  std::vector<Ref<Object>> closeViews;
  for (int mode = 0; mode < kMapModes; ++mode) {
    addModePin(pins, board, map, mode,
               addSpot(board.root, "Close view", viewOf(board.modes[mode]->position(), kCloseDistance)));
  }
  for (int envNo = 0; envNo < kMapEnvironments; ++envNo) addEnvironmentPin(pins, board, map, envNo);
  screen.body.heading("MAP", 42).shadow().at(anchor::kTopLeft, {kMargin + 26, -kTopBarHeight - 14});
  addViewChoice(screen.body, map->mapCamera);
  addPurchaseDialog(scene, map);
}

}  // namespace cc
