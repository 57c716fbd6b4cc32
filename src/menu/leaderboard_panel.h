#pragma once

#include "menu/main_menu.h"
#include "services/leaderboard_manager.h"

namespace cc {

class TabsGroup;

// The choice between the two boards, and the table of one of them.
class LeaderboardPanel : public MenuFeature {
 public:
  struct Row {
    Ref<Text> rank;
    Ref<Text> userName;
    Ref<Text> score;

    void show(std::string rankText, std::string nameText, std::string scoreText) const;
  };

  Ref<Text> statusTxt;
  Ref<Text> totalScoreTxt;
  Ref<Text> levelTxt;
  Ref<Text> boardTitleTxt;
  Row playerRow;
  std::vector<Row> rows;
  Ref<TabsGroup> boardTabs;  // one tab for each board, in the order of Board

  enum Board { kScoreBoard, kLevelBoard };

  void ShowLearboard();
  void ShowLeaderBoardExperiencePoints() { showBoard(kScoreBoard); }
  void ShowLeaderboardLevel() { showBoard(kLevelBoard); }
  // A tab of the table: fills it with the other board.
  void switchBoard(Board board);
  void ShowingDataInLeaderBoardPanel(const std::vector<CustomLeaderBoardData>& list, const std::string& userName,
                                     const std::string& playerRank, const std::string& playerScore);

 private:
  void showBoard(Board board);
  void fillBoard(Board board);
};

}  // namespace cc
