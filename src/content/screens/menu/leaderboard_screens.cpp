/*
 * Builds two leaderboard dialogs, one to choose a board and one with the table itself, around a
 * single shared LeaderboardPanel. The builders create the widgets and store the texts, rows and
 * tabs in that panel, and most clicks call back into it, so no score is read here. addLeaderboards
 * is the entry point and creates the panel first, because both dialogs write into it.
 */
#include "content/screens/menu/shell_screens.h"
#include "menu/animation/tabs_group.h"
#include "menu/leaderboard_panel.h"

namespace cc {
namespace {

using namespace theme;

constexpr int kRows = 5;
const vec2 kDialog{760, 520}, kBoardDialog{760, 580};

// Returns the number text, which starts as "0", so that the caller can keep it for later updates.
// The emblem and the caption stay as built and need no handle.
Ref<Text> addBoardButton(const Widget& button, const Sprite& emblem, std::string title) {
  button.image(emblem, 110).at(0, 50);
  button.caption(std::move(title)).at(0, -32);
  return button.number("0", 40).at(0, -70).width(270);
}

LeaderboardPanel::Row addRow(const Widget& row, Color color) {
  const LeaderboardPanel::Row texts{row.number("", 24).color(color).at(anchor::kLeft, {28, 0}),
                                    row.label("", 22).color(color).at(anchor::kLeft, {100, 0}).width(340),
                                    row.number("", 24).color(color).at(anchor::kRight, {-30, 0})};
  // The name has a width of 340 between the two numbers; a longer one is cut.
  texts.userName->overflow = Text::Overflow::Cut;
  return texts;
}

// The same panel value goes to setPanel and to the close button, so the button closes the dialog
// it sits on. The prefix names the button: "board" gives "board.close".
Dialog addFrame(const MenuScene& scene, Panel panel, std::string name, std::string_view prefix, vec2 size) {
  const Dialog dialog = scene.overPages.dialog(std::move(name), "LEADERBOARDS", size);
  dialog.body.at(0, kCentreBelowTopBar);
  dialog.closeButton(fmt::format("{}.close", prefix)).onClick(scene.menu, &MainMenuScript::ClosePanel, panel);
  scene.menu->setPanel(panel, dialog);
  return dialog;
}

void addBoardChoice(const MenuScene& scene, Ref<LeaderboardPanel> boards) {
  const Dialog dialog = addFrame(scene, Panel::Leaderboard, "leaderboard", "leaderboard", kDialog);
  const Widget row = dialog.body.row(28).at(0, 44);
  const vec2 size{310, 240};
  const Widget score = row.cardButton("leaderboard.score", size, kGold);
  const Widget level = row.cardButton("leaderboard.level", size, kCyan);
  score.onClick(boards, &LeaderboardPanel::ShowLeaderBoardExperiencePoints);
  level.onClick(boards, &LeaderboardPanel::ShowLeaderboardLevel);
  boards->totalScoreTxt = addBoardButton(score, sprites::goldTrophy(), "TOTAL SCORE");
  boards->levelTxt = addBoardButton(level, sprites::token(icon::kCrown, kBlue), "PLAYER LEVEL");
  boards->statusTxt = dialog.body.label("").color(kMuted).at(0, -118).width(680);
  // The manager is looked up at the click, not while the menu is being built.
  dialog.button("leaderboard.achievements", "ACHIEVEMENTS").width(320).withIcon(icon::kMedal).onClick([] {
    LeaderboardManager::Instance->showAchievement();
  });
}

// The tab group lives on an object that is on from the start, so that its first choice is made before the table opens.
void addTabs(const Widget& body, Ref<LeaderboardPanel> boards) {
  const vec2 size{320, kSmallestControl};
  const Ref<TabsGroup> tabs = boards->object()->add<TabsGroup>();
  // These sprites are set before the loop because the tabs take tabIdle as their first background.
  tabs->tabIdle = sprites::panel(0.92f);
  tabs->tabHover = sprites::plate(Style::Secondary);
  tabs->tabActive = sprites::plate(Style::Cyan);
  boards->boardTabs = tabs;
  const Widget row = body.row(20).at(anchor::kTop, {0, -96});
  for (const auto& [board, name, title] : {std::tuple{LeaderboardPanel::kScoreBoard, "board.score", "TOTAL SCORE"},
                                           std::tuple{LeaderboardPanel::kLevelBoard, "board.level", "PLAYER LEVEL"}}) {
    const Widget tab = row.hotspot(name, size);
    const Ref<Image> background = tab.image(tabs->tabIdle, size);
    tab.image(sprites::rounded(), {size.x - 60, 4}).color(kGold).at(anchor::kBottom, {0, 4}).hidden();  // the mark
    tab.label(title).color(kWhite);
    const Ref<TabButton> button = tab->add<TabButton>();
    button->tabGroup = tabs;
    button->background = background;
    // The handler captures board by value, since the tuple it is bound to is gone once the loop
    // has ended.
    button->onTabSelected.subscribe(boards, [boards, board] { boards->switchBoard(board); });
    tabs->tabButtons.push_back(button);
  }
}

void addBoard(const MenuScene& scene, Ref<LeaderboardPanel> boards) {
  const Dialog dialog = addFrame(scene, Panel::LeaderboardDetail, "board", "board", kBoardDialog);
  boards->boardTitleTxt = dialog.title;
  addTabs(dialog.body, boards);
  const Widget table = dialog.body.column(8).at(anchor::kTop, {0, -166});
  // Row 0 is gold and rows 1 to 4 are muted. The order of the pushes makes an index into rows the
  // place in the table.
  for (int row = 0; row < kRows; ++row) boards->rows.push_back(addRow(table.panel({660, 50}), row ? kMuted : kGold));
  dialog.body.caption("YOU").at(anchor::kBottomLeft, {62, 96});
  const Widget own = dialog.body.image(sprites::plate(Style::Cyan), {660, 56}).at(anchor::kBottom, {0, 34});
  // The player's own line has the layout of the other rows but is kept out of rows, so code that
  // walks the table does not touch it.
  boards->playerRow = addRow(own, kWhite);
}

}  // namespace

void addLeaderboards(MenuScene& scene, Widget button) {
  const Ref<LeaderboardPanel> boards = scene.addFeature<LeaderboardPanel>();
  button.onClick(boards, &LeaderboardPanel::ShowLearboard);
  addBoardChoice(scene, boards);
  addBoard(scene, boards);
}

}  // namespace cc
