/*
 * Builds the bar along the top of the menu: the back and settings buttons, the player's name,
 * level and progress, and the two wallets. Texts start blank or at 0, and their widgets are stored
 * in MainMenuScript, which is thus able to fill them. Only the gold wallet gets a flash and a
 * dropping change; both start hidden and are set going by being switched on.
 */
#include "content/screens/menu/shell_screens.h"
#include "menu/animation/event_listeners.h"
#include "menu/animation/simple_motions.h"
#include "platform/scene/animator.h"

namespace cc {
namespace {

using namespace theme;

constexpr float kNameWidth = 330;

void addProfile(const Widget& bar, MainMenuScript& menu) {
  constexpr float kLeft = 146;
  bar.image(sprites::disc(), 48).color(rgb(0x4F46E5)).at(anchor::kLeft, {86, 0}).icon(icon::kPlayer, 34);
  bar.image(sprites::ring(2), 50).color(kCyan).at(anchor::kLeft, {85, 0});
  menu.profileNameTxt = bar.heading("", 22).named("top.name").at(anchor::kLeft, {kLeft, 12}).width(kNameWidth);
  // A name wider than kNameWidth is cut, so it can't run on towards the wallets.
  menu.profileNameTxt->overflow = Text::Overflow::Cut;
  bar.caption("LV", kGold).at(anchor::kLeft, {kLeft, -14});
  // The offsets follow one another: LV starts at 146, the number at 170 with a width of 30, and
  // the bar at 202, just past it.
  menu.playerLevelTxt = bar.caption("", kGold).named("top.level").at(anchor::kLeft, {kLeft + 24, -14}).width(30);
  // Takes a share from 0 to 1, not a number of points.
  menu.playerXPSlider = bar.bar({140, 10}, kOrange, kGold).at(anchor::kLeft, {kLeft + 56, -14}).ranged(0, 1);
}

Widget addWallet(const Widget& wallets, const Sprite& coin, std::string name) {
  const Widget chip = wallets.chip(coin, "0", kWalletWidth);
  // The chip's value part is renamed, so callers must ask the returned chip for the new name, as
  // addTopBar does with "top.gold".
  chip.part("value").named(std::move(name));
  return chip;
}

// A spark over the coin that flickers out by itself.
Ref<Object> addFlash(const Widget& chip) {
  const Widget flash = chip.image(sprites::sparkle(), 64).color(kGold).additive().at(anchor::kLeft, {-4, 0}).hidden();
  // The spark hangs by its left side, so the pivot is moved to the centre to make it swell evenly
  // and not sideways.
  flash.pivot(anchor::kCenter)->add<SinScalling>();
  return flash;
}

// The change of the wallet drops out under it and fades, then switches itself off. It ends left of the menu's column
// of round buttons below the wallet, so that it never falls on one.
Ref<Text> addChange(const Widget& chip) {
  // The text falls from -40 to -74 in 1.4 seconds. It stays fully visible for the first 0.84 of
  // them and then fades to nothing by the end of the fall.
  constexpr float kTop = -40, kDrop = 34, kSeconds = 1.4f;
  constexpr float kRight = -(kSmallestControl + kGap);
  const Widget change = chip.number("", 26).color(kGold).outline().at(anchor::kRight, {kRight, kTop}).hidden();
  const Ref<Object> moved = change;
  const Ref<Text> text = change.get<Text>();
  const Curve drop{{{0, kTop}, {kSeconds, kTop - kDrop}}, Curve::Shape::Smooth};
  const Curve fade{{{0, 1}, {kSeconds * 0.6f, 1}, {kSeconds, 0}}};
  const auto animator = change->add<Animator>();
  // Must exist before the states are filled in, because the closing event copies this reference.
  // The callbacks hold copies throughout, as they run long after this function's locals are gone.
  const auto ending = change->add<GeneralAnimationScript>();
  animator->states["drop"] = {.length = kSeconds,
                              .tracks = {{drop,
                                          [moved](float y) {
                                            // Only the height is animated; x is read back each
                                            // time, so the place to the left of the round buttons
                                            // is kept.
                                            moved->setLocalPosition({moved->localPosition().x, y, 0});
                                          }},
                                         {fade, [text](float alpha) { text->setAlpha(alpha); }}},
                              .events = {{kSeconds, [ending] { ending->TurnOff(); }}}};
  animator->defaultState = "drop";
  return text;
}

}  // namespace

void addTopBar(MenuScene& scene) {
  const Screen screen = scene.topBar.screen("top");
  scene.menu->setPanel(Panel::TopBar, screen);
  const Widget bar = screen.body.image(sprites::topBar(), {0, kTopBarHeight}).at(anchor::kTop).stretchX();

  // Back and settings stand on the same spot, so the menu has to show one at a time.
  scene.menu->topBarBackBtn = bar.roundButton("top.back", icon::kLeft)
                                  .at(anchor::kLeft, {16, 0})
                                  .silent()
                                  .onClick(scene.menu, &MainMenuScript::GoBack);
  scene.menu->topBarSettingsBtn = bar.roundButton("top.settings", icon::kSettings).at(anchor::kLeft, {16, 0});
  addProfile(bar, *scene.menu);

  const Widget wallets = bar.row(16).at(anchor::kRight, {-kMargin, 0});
  scene.menu->silverCoinsTxt = addWallet(wallets, sprites::silverCoin(), "top.silver").part("top.silver");
  const Widget gold = addWallet(wallets, sprites::goldCoin(), "top.gold");
  scene.menu->goldCoinsTxt = gold.part("top.gold");
  scene.menu->goldCoinsFlash = addFlash(gold);
  scene.menu->goldChangeTxt = addChange(gold);
}

}  // namespace cc
