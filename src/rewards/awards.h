#pragma once

#include "menu/main_menu.h"

namespace cc {

class RewardPopUp;

// The awards screen: one award for each challenge level won, and one for each career race of the awards table, each
// paid once. The daily goals share the screen.
class AwardsScreen : public MenuFeature {
 public:
  static constexpr int kRaceRewardPicture = 0;  // the gold pile of the pop-up

  // Exactly one of the three shows.
  struct Row {
    Ref<Object> claimBtn;
    Ref<Object> rewardRecieved;
    Ref<Object> inCompleteStatus;
  };

  std::vector<Row> races;
  std::vector<Row> challenges;
  std::vector<Ref<Text>> challengesCompletedTxt;
  Ref<RewardPopUp> popUp;
  Ref<Object> awardsBadge;  // on the main panel's button

  void GoToAwardsPanel();
  void ClaimChallengesReward(int rewardNo);
  void ClaimRaceReward(int rewardNo);
  // Some award is waiting to be claimed.
  bool CheckAwardsAvailibility() const;

 private:
  void OnEnable() override;
  void showBadge();
  void showRaceRows();
  void showChallengeRows();
};

}  // namespace cc
