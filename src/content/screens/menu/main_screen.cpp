/*
 * Builds the main menu page: logo and car plate, promotion drawer, row of tiles, play button and
 * the side column with its drop-down. MainPanel holds the parts that change later, and many of the
 * clicks go to it or to the menu script. addTiles also stores some tiles and badges in scene.main,
 * where the lucky draw and map builders find the tile they attach their click to. addMainPanel
 * must therefore run before those builders.
 */
#include "content/screens/menu/shell_screens.h"
#include "core/game_mode.h"
#include "garage/car_table.h"
#include "menu/animation/event_listeners.h"
#include "menu/animation/panel_components_controller.h"
#include "menu/animation/scaling_tween.h"
#include "menu/animation/show_hide.h"
#include "menu/animation/simple_motions.h"
#include "menu/main_panel.h"
#include "platform/scene/animator.h"
#include "platform/tween/tween_animation.h"
#include "services/analytics_manager.h"
#include "services/service_table.h"
#include "services/share_network.h"

namespace cc {
namespace {

using namespace theme;

constexpr float kFoot = 26;
// Negative, because offsets from a top anchor count downwards.
constexpr float kBelowTopBar = -kTopBarHeight - 20;

// The logo, and the name of the car on the stand.
void addTitle(const MenuScene& scene, const Widget& body) {
  body.image(sprites::glow(), {900, 520}).color(kInk).at(anchor::kTopLeft, {-280, 120});  // quiets the neon behind it
  body.image(sprites::logo(), {330, 132}).at(anchor::kTopLeft, {kMargin - 12, -kTopBarHeight - 6});

  // The play button takes the heights from 26 to 130; the plate starts at 146 and leaves a gap of
  // 16.
  const Widget plate = body.panel({300, 70}).at(anchor::kBottomRight, {-kMargin + 6, kFoot + 120});
  plate.icon(icon::kCar, 30).color(kMuted).at(anchor::kLeft, {22, -11});
  const Ref<Text> category = plate.caption("").at(anchor::kRight, {-22, 18}).width(256);
  const Ref<Text> name = plate.heading("", 32).named("main.car").at(anchor::kRight, {-26, -11}).width(216);
  // Both texts stay empty until the menu first signals the return to the main page. The selected
  // car is read anew at each signal, so a different choice shows up on the way back.
  scene.menu->returnedToMain.subscribe(plate.object(), [category, name] {
    const CarSpec& car = carTable().cars[selectedCarIndex()];
    category->text = fmt::format("{}  /  CLASS {}", car.category, car.grade);
    name->text = car.name;
  });
}

// Every few seconds a glint sweeps across the button.
void addGlint(const Widget& button) {
  constexpr float kSweep = 230, kSweepSeconds = 0.6f, kEvery = 4, kFirst = 1.5f;
  // Clipping keeps the glint inside the button, although its path begins and ends further out.
  const Widget area = button.group("glint").stretch({26, 10}).clipped();
  const Widget glint =
      area.image(sprites::glow(), {110, 190}).color(withAlpha(kWhite, 0.5f)).additive().turned(-20).hidden();
  const auto sweep = glint->add<TweenAnimation>([](TweenAnimation& self) {
    // The start position is set whenever the tween is made, so a new sweep begins at the left
    // again and not where the last one stopped. The centre travels from -230 to 230, past both
    // ends of a button that reaches 170 to either side.
    self.object()->setLocalPosition({-kSweep, 0, 0});
    return tween::moveLocal(self.object(), tween::kX, kSweep, self.duration).ease(Ease::InOutQuad);
  });
  sweep->duration = kSweepSeconds;
  sweep->playOnEnable = true;

  const auto shine = button->add<Shine>();
  shine->flareTween = sweep;
  const auto animator = button->add<Animator>();
  // A clock rather than a picture animation: in each round of 4 seconds the shine starts at 1.5
  // and ends at 2.1, which is just the length of the sweep. A longer sweep has to end within the 4
  // seconds.
  animator->states["shine"] = {
      .length = kEvery,
      .loop = true,
      .events = {{kFirst, [shine] { shine->ShineStart(); }}, {kFirst + kSweepSeconds, [shine] { shine->EndShine(); }}}};
  animator->defaultState = "shine";
}

void addPlayButton(const MenuScene& scene, const Widget& body) {
  const Widget play = body.mainButton("main.play", "PLAY").size({340, 104}).at(anchor::kBottomRight, {-kMargin, kFoot});
  play.get<Text>()->size = 60;
  // Handlers add up: this click opens the modes, and the next one on the same button reports the
  // event.
  play.withIcon(icon::kFlag).pulsing(1.03f).onClick(scene.menu, &MainMenuScript::GoToModesPanel, Panel::Main);
  play.onClick(body->add<CustomEvents>(), &CustomEvents::AnalyticsCustomEvent_NoVersionTag,
               std::string("MainMenu_Play"));
  addGlint(play);
}

// Our other games wait in a drawer at the left edge, and a badge asks for a look while it is shut.
void addPromotionDrawer(const Widget& body) {
  constexpr float kEdge = 16, kGap = 12;
  // The 27 here and the -27 of the card cancel out, so the card's lower edge lies at 26 + 106 =
  // 132.
  const float height = kFoot + 106 + 27;
  const Widget holder = body.group("promotions", vec2(kSmallestControl)).at(anchor::kBottomLeft, {kEdge, height});
  const Widget toggle = holder.roundButton("main.promotions", icon::kRight).stretch();
  const Widget card = addPromotions(holder);
  // When addPromotions leaves its card switched off, the toggle goes too, and nothing of the
  // drawer is wired up.
  if (!card->activeSelf()) return holder->setActive(false);
  // Read from the finished card, so the travel of the drawer follows its real width.
  const float width = card.get<RectTransform>()->size.x;
  card.at(anchor::kBottomLeft, {-width - kGap, -27});

  const Ref<ShowHide> drawer = holder->add<ShowHide>();
  drawer->obj = card;
  drawer->crossPromoAd = toggle.badge(std::to_string(serviceTable().promotions.size())).opacity(1);
  drawer->toggleBtnIcon = toggle.part("icon");
  drawer->animStartPoint = kEdge;
  // Button and card move together as parts of the holder. With a card 300 wide the holder goes
  // from 16 to 328, and the card, which sits 312 to its left, ends up at 16.
  drawer->animEndPoint = kEdge + width + kGap;
  toggle.onClick(drawer, &ShowHide::ToggleAnim);
}

void addTiles(MenuScene& scene, const Widget& body, Ref<MainPanel> main) {
  const Widget row = body.row(0).at(anchor::kBottomLeft, {kMargin, kFoot});
  const auto entrance = body->add<PanelComonentsController>();
  // Captures the menu itself, not the scene reference, because the sound is played long after this
  // function has returned.
  entrance->playPopSound = [menu = scene.menu] { menu->PlayStampSound(MenuSound::Pop); };
  const auto events = body->add<CustomEvents>();
  // Adds a tile to the row, to the entrance animation and to the analytics, then returns it for
  // further clicks. The order of the calls thus sets both the place in the row and the turn in the
  // entrance.
  const auto tile = [&](std::string name, char32_t glyph, std::string text, std::string event) {
    const Widget button = row.tile(std::move(name), glyph, std::move(text)).width(142);
    // Taken before the push, so the first tile waits 0.1 and the fifth 0.3.
    const float delay = 0.1f + 0.05f * float(entrance->components.size());
    entrance->components.push_back({.animObj = button, .animType = AnimType::ScaleY, .animDelay = delay});
    return button.onClick(events, &CustomEvents::AnalyticsCustomEvent, std::move(event));
  };

  const Widget garage = tile("main.garage", icon::kGarage, "GARAGE", "MainMenu_Garage");
  // Awards, lucky draw and map get just their analytics click here. Their tiles are kept in the
  // scene so that another builder can add the real action.
  scene.main.awards = tile("main.awards", icon::kTrophy, "AWARDS", "MainMenu_Awards");
  const Widget store = tile("main.store", icon::kStore, "STORE", "MainMenu_Store");
  scene.main.luckyDraw = tile("main.luckydraw", icon::kGift, "LUCKY DRAW", "MainMenu_LuckyDraw");
  scene.main.map = tile("main.map", icon::kMap, "MAP", "MainMenu_Map");

  garage.onClick(scene.menu, &MainMenuScript::GoToGaragePanel);
  store.onClick(scene.menu, &MainMenuScript::GoToStore, true);
  scene.main.garageBadge = garage.badge().hidden();
  scene.main.awardsBadge = scene.main.awards.badge().hidden();
  scene.main.storeBadge = store.badge().hidden();
  main->videoAdAvailabilityImg =
      scene.main.luckyDraw.tag("FREE", Style::Green, {64, 26}).at(anchor::kTopRight, {-4, 12});
  // The gift rattles while the badge says that a free spin waits.
  const Ref<BoosterBoxAnimator> rattle =
      scene.main.luckyDraw.part("icon").pivot(anchor::kCenter)->add<BoosterBoxAnimator>();
  // The listener sits on the tag, so whatever shows or hides the tag also starts or stops the
  // rattle, and no other code has to keep the two in step.
  const Ref<AdsListener> offer = main->videoAdAvailabilityImg->add<AdsListener>();
  offer->OnEnableListener.subscribe(rattle, [rattle] { rattle->setEnabled(true); });
  offer->OnDisableListener.subscribe(rattle, [rattle] { rattle->setEnabled(false); });
}

void addMoreDropDown(const MenuScene& scene, const Widget& toggle, Ref<MainPanel> main) {
  const Widget list = toggle.column(8).named("more").at(anchor::kTopRight, {-kSmallestControl - kGap, 0}).hidden();
  const auto opening = list->add<ScalingTween>();
  opening->doScaleX = true;
  opening->delay = 0;

  // Entries get the click that closes the drop-down before their own action is attached.
  const auto entry = [&](std::string name, std::string text, char32_t glyph) {
    const Widget button = list.button(std::move(name), std::move(text)).size({230, kSmallestControl}).withIcon(glyph);
    return button.onClick(main, &MainPanel::TurnDualPanelsOff);
  };
  entry("main.rate", "RATE US", icon::kStar)
      .onClick(scene.menu, &MainMenuScript::slideIn, Panel::RateUs, MainMenuScript::panelLeftAxis);
  entry("main.guide", "HOW TO PLAY", icon::kHelp).onClick(main, &MainPanel::GoToGuide);
  entry("main.privacy", "PRIVACY", icon::kShield).onClick(main, &MainPanel::PrivacyPolicyLink);
  entry("main.quit", "QUIT", icon::kExit).onClick(scene.menu, &MainMenuScript::QuitGame);

  // The 0 is the position in mainMenuDualBtnsPanel of the pair pushed below, so that push must
  // stay the first one. The pair joins the list with the arrow on its button.
  const Widget button = toggle.roundButton("main.more", icon::kLeft).onClick(main, &MainPanel::SelectDualBtnsPanels, 0);
  main->mainMenuDualBtnsPanel.push_back({list, button.part("icon")});
}

void addSideButtons(MenuScene& scene, const Widget& body, Ref<MainPanel> main) {
  const Widget side = body.column(14).at(anchor::kTopRight, {-kMargin, kBelowTopBar});
  addLeaderboards(scene, side.roundButton("main.leaderboard", icon::kLeaderboard));
  main->shareScript = body->add<ShareNetwork>();
  // The link comes from the service table, as do the promotions, so no address is fixed in the
  // code.
  main->shareScript->link = serviceTable().storeLink;
  side.roundButton("main.share", icon::kShare).onClick(main, &MainPanel::ShareGameButton).onClick([] {
    // The reporter is looked up at the click and may be absent; sharing works without it.
    if (const auto reporter = FirebaseAnalyticsManager::instance()) reporter->FireBaseClicks("MainMenu_Share");
  });
  addMoreDropDown(scene, side.group("drop-down", vec2(kSmallestControl)), main);
}

}  // namespace

void addMainPanel(MenuScene& scene) {
  const Screen screen = scene.pages.screen("main");
  scene.menu->setPanel(Panel::Main, screen);
  const Ref<MainPanel> main = scene.addFeature<MainPanel>();

  // The title comes first because its dark glow is large and should lie beneath the later widgets.
  addTitle(scene, screen.body);
  addPromotionDrawer(screen.body);
  addTiles(scene, screen.body, main);
  addPlayButton(scene, screen.body);
  addSideButtons(scene, screen.body, main);
  addMenuDialogs(scene, main);
}

}  // namespace cc
