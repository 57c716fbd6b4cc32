/*
 * Builds the pause page of a run, with its options dialog and quit prompt, and the panel that
 * announces the next level. addPauseMenu stores the root of each part in the options handler,
 * whose methods the buttons call, so the handler decides what is on view. addNextLevelPanel stands
 * apart: it makes a canvas of its own and gives its labels to the gameplay handler.
 */
#include "content/kit/ui.h"
#include "content/scenes/run_parts.h"
#include "content/screens/driving_options.h"
#include "core/game_play_handler.h"
#include "core/mobile_buttons.h"
#include "core/options_handler.h"
#include "services/service_table.h"

namespace cc {
namespace {

using namespace theme;
using Options = QJ_OptionsHandler;

// The heading and the stripe under it use the same x as the column, so all three move together.
constexpr float kButtonsX = -380;
constexpr float kButtonsY = -66;
constexpr float kButtonGap = 12;
const vec2 kRowButton{340, 68};
const vec2 kSideSize{700, 540};
constexpr int kAboveTheResults = 10;

// The returned group holds the column and the link. Hiding it clears all the buttons at once,
// while the heading, the logo and the goals stay, since they belong to the page.
Widget addButtons(Widget page, Ref<Options> options) {
  const Widget buttons = page.group("PauseButtons");
  const Widget column = buttons.column(kButtonGap).at(kButtonsX, kButtonsY);
  // Back resumes from the page itself; in the dialogs above it the same key is given to DONE and
  // STAY.
  column.mainButton("pause.resume", "RESUME")
      .size({340, 92})
      .withIcon(icon::kPlay)
      .key(Key::P)
      .key(Key::Back)
      .onClick(options, &Options::ResumeGame);
  column.button("pause.restart", "RESTART")
      .size(kRowButton)
      .withIcon(icon::kRestart)
      .onClick(options, &Options::RestartGame);
  // The flag tells OptionsMenu to open; DONE in the dialog calls the same method with false.
  column.button("pause.options", "OPTIONS")
      .size(kRowButton)
      .withIcon(icon::kSettings)
      .onClick(options, &Options::OptionsMenu, true);
  column.button("pause.menu", "MAIN MENU").size(kRowButton).withIcon(icon::kHome).onClick(options, &Options::MainMenu);
  column.button("pause.quit", "QUIT").size(kRowButton).withIcon(icon::kExit).onClick(options, &Options::QuitMenu);
  // There are no other games to point at, so the link leads to this one's own page.
  buttons.button("pause.link", "GAME PAGE")
      .size({220, kSmallestControl})
      .withIcon(icon::kStore)
      .at(anchor::kBottomRight, {-60, 16})
      .onClick(options, &Options::GamesLink, serviceTable().storeLink);
  return buttons;
}

Widget addOptionRow(Widget dialog, float y, char32_t glyph, std::string title) {
  // The title is copied for the group's name first and moved into the heading last. The other way
  // round, the group could be named by an emptied string.
  const Widget row = dialog.group(title, {620, 64}).at(0, y);
  row.icon(glyph, 36).color(kCyan).at(anchor::kLeft);
  row.heading(std::move(title), 26).at(anchor::kLeft, {52, 0});
  return row;
}

// The run's controls take a new steering at once, as well as saving it.
void addSteering(Widget dialog, Ref<WVB_MobileButtons> controls) {
  using Controls = WVB_MobileButtons;
  // The "pause" given here is the prefix of the ids looked up below, so it must change together
  // with them.
  const Widget row =
      addSteeringOptions(addOptionRow(dialog, 58, icon::kSteering, "STEERING"), "pause").at(anchor::kRight);
  // This click is added to the one that the option already has and doesn't replace it.
  Widget(row->find("pause.tilt")).onClick(controls, &Controls::ChangeController, int(Controls::kTilt));
  Widget(row->find("pause.buttons")).onClick(controls, &Controls::ChangeController, int(Controls::kButtons));
}

Ref<Object> addOptions(Widget page, const RunScene& scene) {
  // The dialog is built inside the pause page, so it can't outlast the page on the screen.
  const Dialog dialog = Ui(page).dialog("PauseOptions", "OPTIONS", {740, 400});
  addSteering(dialog.body, scene.buttons);
  addThrottleOptions(addOptionRow(dialog.body, -26, icon::kGauge, "THROTTLE"), "pause").at(anchor::kRight);
  dialog.button("pause.back", "DONE", Style::Primary)
      .key(Key::Back)
      .onClick(scene.options, &Options::OptionsMenu, false);
  return dialog;
}

Ref<Object> addQuitPrompt(Widget page, Ref<Options> options) {
  const Dialog dialog = Ui(page).dialog("PauseQuit", "LEAVE THE GAME?", {620, 300});
  dialog.message("The run ends here. Your cars, coins and progress are saved.");
  // QUIT in the column calls QuitMenu; OnQuitYes is bound to this button alone.
  dialog.button("quit.yes", "QUIT").onClick(options, &Options::OnQuitYes);
  // STAY drives on: the sound and the time come back, and the run resumes from its countdown.
  dialog.button("quit.no", "STAY", Style::Primary)
      .key(Key::Back)
      .onClick(options, &Options::OnQuitNo)
      .onClick(options, &Options::ResumeGame);
  return dialog;
}

}  // namespace

// The handler, the menus root and the run's controls must be in the scene before this is called,
// because they are used at once.
void addPauseMenu(RunScene& scene) {
  const Screen page = Ui(Widget(scene.menus)).page("PauseMenu");
  page.body.heading("PAUSED", 80).at(kButtonsX, 205);
  page.body.image(sprites::slant(), {300, 6}).color(kCyan).at(kButtonsX, 155);

  const Widget side = page.body.group("PauseSide", kSideSize).at(230, 0);
  side.image(sprites::logo(), {500, 200});
  // Left empty here. Both the scene and the options handler keep it, one as the place for the
  // goals, the other as a part of the page to switch.
  scene.pauseGoals = side.group("PauseGoals");

  Options& options = *scene.options;
  options.pausedMenu = page;
  options.pausedGoalsButton = scene.pauseGoals;
  options.pausedButtons = addButtons(page.body, scene.options);
  options.optionsMenu = addOptions(page.body, scene);
  options.quitMenu = addQuitPrompt(page.body, scene.options);
}

void addNextLevelPanel(RunScene& scene) {
  // The canvas is separate from the pause menus, so hiding those leaves this panel alone. The
  // scene's handler must be set by now, and it fills the three labels that start blank.
  const Screen page = Ui("NextLevelCanvas", kAboveTheResults).page("NextLevel");
  QJ_GamePlayHandler& handler = *scene.handler;
  handler.NextLevelDes = page;
  page.body.shine(620, kCyan).at(0, 110).opacity(0.35f);
  page.body.label("UP NEXT", 26).color(kCyan).at(0, 200);
  handler.levelLabel = page.body.heading("", 100).named("next.level").shadow().at(0, 120);
  handler.titleLabel = page.body.heading("", kTitleText).named("next.title").color(kGold).at(0, 24).width(900);
  const Widget card = page.body.card({820, 150}, kCyan).at(0, -120);
  card.image(sprites::token(icon::kTarget, kBlue), 96).at(anchor::kLeft, {30, 0});
  // The picture ends at 126 and the text runs from 152 to 782 in a card 820 wide, so a long
  // objective has to wrap within 630.
  handler.descriptionLabel = card.label("", 28).named("next.objective").wrap({630, 120}).at(anchor::kLeft, {152, 0});
}

}  // namespace cc
