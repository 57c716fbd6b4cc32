/*
 * Slides in the choice of boards and then the table of one of them. Both showBoard and a tab's
 * switchBoard lead to fillBoard, which reads the scores, looks for the player's own entry and
 * passes everything on to be written into the rows. The player's separate row takes its name and
 * score from the saved state and only its rank from the board.
 */
#include "menu/leaderboard_panel.h"

#include "core/saved_keys.h"
#include "menu/animation/tabs_group.h"
#include "platform/device/device.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr const char* kNothing = "-";

std::vector<CustomLeaderBoardData> readBoard(const std::string& boardId) {
  std::vector<CustomLeaderBoardData> list;
  for (const social::Score& score : social::scores(boardId)) {
    // The player's own entry is known by its user id, and shows the name saved in the game instead
    // of the service's.
    const bool local = score.user.id == social::localUser().id;
    list.emplace_back(local ? saved::PLAYERNAME.get() : score.user.userName, score.value, score.user, score.rank,
                      local);
  }
  return list;
}

}  // namespace

void LeaderboardPanel::Row::show(std::string rankText, std::string nameText, std::string scoreText) const {
  rank->text = std::move(rankText);
  userName->text = std::move(nameText);
  score->text = std::move(scoreText);
}

void LeaderboardPanel::ShowLearboard() {
  LeaderboardManager::Instance->LeaderBoardSigningIn();
  statusTxt->text = device::isOnline() ? "Your best results are posted to this device's boards."
                                       : "You are offline: new results are posted when you are back.";
  totalScoreTxt->text = std::to_string(saved::TotalScore.get());
  levelTxt->text = std::to_string(saved::PLAYERLEVEL.get());
  menu->TurnOnBackBtn();
  menu->slideIn(Panel::Leaderboard, MainMenuScript::panelLeftAxis);
}

void LeaderboardPanel::showBoard(Board board) {
  fillBoard(board);
  boardTabs->OnTabSelected(at(boardTabs->tabButtons, board));
  menu->slideIn(Panel::LeaderboardDetail, MainMenuScript::panelRightAxis);
}

// Selecting the tab of the board that showBoard fills raises this too, before the table is on.
void LeaderboardPanel::switchBoard(Board board) {
  // While the table is off, showBoard has already filled it, so filling here too would repeat the
  // sign-in call and the reading of the scores.
  if (menu->isOn(Panel::LeaderboardDetail)) fillBoard(board);
}

void LeaderboardPanel::fillBoard(Board board) {
  const LeaderboardManager& manager = *LeaderboardManager::Instance;
  const bool score = board == kScoreBoard;
  // A sign-in that began as the panel opened has ended by now, so this time the posts go through.
  LeaderboardManager::Instance->LeaderBoardSigningIn();
  const std::vector<CustomLeaderBoardData> list =
      readBoard(score ? manager.leaderboardExperiencepoints : manager.leaderboardPlayerLevel);
  // Finds the first entry marked as local. When the player is not on the board the search gives
  // the end of the list, which must not be read, so the rank becomes a dash.
  const auto own = std::ranges::find(list, true, &CustomLeaderBoardData::isLocal);
  boardTitleTxt->text = score ? "TOTAL SCORE" : "PLAYER LEVEL";
  ShowingDataInLeaderBoardPanel(list, saved::PLAYERNAME.get(), own == list.end() ? kNothing : std::to_string(own->Rank),
                                std::to_string(score ? saved::TotalScore.get() : saved::PLAYERLEVEL.get()));
}

void LeaderboardPanel::ShowingDataInLeaderBoardPanel(const std::vector<CustomLeaderBoardData>& list,
                                                     const std::string& userName, const std::string& playerRank,
                                                     const std::string& playerScore) {
  playerRow.show(playerRank, userName, playerScore);
  // The loop runs over the rows, not the list. With 5 rows and 3 scores, rows 4 and 5 show their
  // number and dashes, which also wipes what another board left there. Scores beyond the last row
  // are not shown.
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i < list.size()) {
      rows[i].show(std::to_string(list[i].Rank), list[i].UserName, std::to_string(list[i].UserScore));
    } else {
      rows[i].show(std::to_string(i + 1), kNothing, kNothing);
    }
  }
}

}  // namespace cc
