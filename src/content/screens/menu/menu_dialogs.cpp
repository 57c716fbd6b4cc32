/*
 * Builds the menu's rating, missing-coins and quit prompts. Each builder takes a dialog from one
 * of the scene's two hosts, registers it with the menu script under its Panel value, then fills it
 * and wires its buttons. The handlers are spread over three owners: the main panel, the menu
 * script and, for rating, the prompt component on the dialog's root.
 */
#include "content/screens/menu/shell_screens.h"
#include "content/screens/results/reward_widgets.h"
#include "menu/animation/simple_motions.h"
#include "menu/main_panel.h"
#include "rewards/rate_us.h"

namespace cc {
namespace {

void addQuitDialog(const MenuScene& scene, Ref<MainPanel> main) {
  const Dialog dialog = scene.popUps.dialog("quit", "LEAVE THE GAME?", {620, 300});
  scene.menu->setPanel(Panel::Quit, dialog);
  dialog.message("Your cars, coins and progress are saved.");
  dialog.button("quit.yes", "QUIT").onClick(main, &MainPanel::CloseQuitGame);
  dialog.button("quit.no", "STAY", Style::Primary).onClick(scene.menu, &MainMenuScript::CloseQuitPanel);
}

// The same prompt as after a run, which the player opens from the main panel.
void addRateDialog(const MenuScene& scene, Ref<MainPanel> main) {
  const Dialog dialog = scene.dialogs.dialog("rate", "ENJOYING THE RIDE?");
  scene.menu->setPanel(Panel::RateUs, dialog);
  const auto prompt = dialog.root->add<GUI_RateUs>();
  prompt->isMainMenu = true;
  addRatingStars(dialog.body, prompt).at(0, 40);
  dialog.body.label("A rating helps other drivers find us.", 22).at(0, -24);
  // Both buttons start hidden, so the stars and the label stand alone at first. The prompt keeps a
  // reference to each button, and its fields must be set here for it to reach them.
  prompt->laterButton = dialog.button("rate.later", "LATER").onClick(main, &MainPanel::CloseRateUSPanel).hidden();
  prompt->rateUsButton =
      dialog.button("rate.now", "RATE US", Style::Primary).onClick(prompt, &GUI_RateUs::RateButton).hidden();
}

void addNotEnoughCoinsDialog(const MenuScene& scene) {
  const Dialog dialog = scene.popUps.dialog("coins", "NOT ENOUGH COINS");
  scene.menu->setPanel(Panel::NotEnoughCoins, dialog);
  const Widget rays = dialog.body.image(sprites::rays(), 210).color(withAlpha(theme::kGold, 0.45f)).additive();
  // Rays and coins share a centre: 5 + 210 / 2 and 50 + 120 / 2 are both 110. The pivot moves to
  // the middle because the effect turns the rays about it.
  rays.at(anchor::kLeft, {5, 14}).pivot(anchor::kCenter)->add<ChallengesRotateEffect>();
  dialog.body.image(sprites::goldCoins(), 120).at(anchor::kLeft, {50, 14});
  dialog.body.label("Every run pays coins, and so do daily goals, awards and magic boxes.", 24)
      .wrap({380, 130})
      .at(70, 14);
  dialog.button("coins.store", "STORE").onClick(scene.menu, &MainMenuScript::GoToStore, true);
  dialog.button("coins.close", "OK", Style::Primary)
      .onClick(scene.menu, &MainMenuScript::ClosePanel, Panel::NotEnoughCoins);
}

}  // namespace

void addMenuDialogs(MenuScene& scene, Ref<MainPanel> main) {
  addRateDialog(scene, main);
  addNotEnoughCoinsDialog(scene);
  addQuitDialog(scene, main);
}

}  // namespace cc
