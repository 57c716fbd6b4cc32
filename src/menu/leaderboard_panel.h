#pragma once

#include "menu/main_menu.h"
#include "services/leaderboard_manager.h"

namespace cc {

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

  void ShowLearboard();
  void ShowLeaderBoardExperiencePoints();
  void ShowLeaderboardLevel();
  void ShowingDataInLeaderBoardPanel(const std::vector<CustomLeaderBoardData>& list, const std::string& userName,
                                     const std::string& playerRank, const std::string& playerScore);

 private:
  void showBoard(std::string title, const std::string& boardId, int ownScore);
};

}  // namespace cc
