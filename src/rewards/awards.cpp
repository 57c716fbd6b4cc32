/*
 * Shows the award rows and pays them out, with their state worked out from saved progress each
 * time. Being won depends on a saved count, being claimed on a mark saved for the row. The screen,
 * the badge and the claim methods all use the same tests. A row's index also picks its amounts in
 * the awards table, so rows and table must keep the same order.
 */
#include "rewards/awards.h"

#include "core/saved_keys.h"
#include "platform/ui/text.h"
#include "rewards/awards_table.h"
#include "rewards/reward_pop_up.h"

namespace cc {
namespace {

void show(const AwardsScreen::Row& row, const Ref<Object>& shown) {
  for (const Ref<Object>& state : {row.claimBtn, row.rewardRecieved, row.inCompleteStatus}) {
    state->setActive(state == shown);
  }
}

// Each row waits for its own race number: a row set to race 5 is won once 5 races are completed.
bool raceWon(int row) { return saved::RACESCOMPLETED.get() >= at(awardsTable().racesRace, row); }
bool raceClaimed(int row) { return saved::RacesRewards(row).get() == 1; }
// A count of 3 wins rows 0, 1 and 2.
bool challengeWon(int row) { return row < saved::AWARDSCOMPLETED.get(); }
// The mark's existence is enough here, whatever its value, while a race needs the value 1.
bool challengeClaimed(int row) { return saved::Awards(row).exists(); }

}  // namespace

// The badge is worked out again on each return to the main panel.
void AwardsScreen::OnEnable() { listen(menu->returnedToMain, &AwardsScreen::showBadge); }
void AwardsScreen::showBadge() { awardsBadge->setActive(CheckAwardsAvailibility()); }

void AwardsScreen::GoToAwardsPanel() {
  menu->CloseGarage();
  menu->TurnOnBackBtn();
  menu->slideOut(Panel::Main, MainMenuScript::screenPanelLeftAxis);
  menu->slideIn(Panel::Awards, MainMenuScript::screenPanelRightAxis);
  showRaceRows();
  showChallengeRows();
}

void AwardsScreen::showRaceRows() {
  for (int row = 0; row < int(races.size()); ++row) {
    const Row& parts = races[row];
    // Claimed is tested before won, so a paid race shows as received whatever the race count says.
    show(parts, raceClaimed(row) ? parts.rewardRecieved : raceWon(row) ? parts.claimBtn : parts.inCompleteStatus);
  }
}

void AwardsScreen::showChallengeRows() {
  const std::string completed = fmt::format("Completed {}/{}", saved::AWARDSCOMPLETED.get(), challenges.size());
  for (const Ref<Text>& text : challengesCompletedTxt) text->text = completed;
  for (int row = 0; row < int(challenges.size()); ++row) {
    const Row& parts = challenges[row];
    show(parts, !challengeWon(row)      ? parts.inCompleteStatus
                : challengeClaimed(row) ? parts.rewardRecieved
                                        : parts.claimBtn);
  }
}

void AwardsScreen::ClaimChallengesReward(int rewardNo) {
  // Repeats the row's tests, so a second call for the same award pays nothing.
  if (!challengeWon(rewardNo) || challengeClaimed(rewardNo)) return;
  const int gold = at(awardsTable().challengesGoldReward, rewardNo);
  const int silver = at(awardsTable().challengesSilverReward, rewardNo);
  saved::AWARDPOINTS.add(silver);
  saved::Currency.add(gold);
  // From here on the row counts as claimed, which is what stops another payment.
  saved::Awards(rewardNo).set(1);
  show(at(challenges, rewardNo), challenges[rewardNo].rewardRecieved);
  popUp->GoToGoldAndSilverPanel(std::to_string(gold), std::to_string(silver));
  menu->ResetUIInfo();
}

void AwardsScreen::ClaimRaceReward(int rewardNo) {
  if (!raceWon(rewardNo) || raceClaimed(rewardNo)) return;
  const int gold = at(awardsTable().racesRewards, rewardNo);
  saved::Currency.add(gold);
  saved::RacesRewards(rewardNo).set(1);
  show(at(races, rewardNo), races[rewardNo].rewardRecieved);
  popUp->GoToGenericReward(kRaceRewardPicture, std::to_string(gold));
  // Comes last, when the new balance is already stored.
  menu->ResetUIInfo();
}

// One award that is won but not claimed is enough, so the search stops at the first.
bool AwardsScreen::CheckAwardsAvailibility() const {
  for (int row = 0; row < int(challenges.size()); ++row) {
    if (challengeWon(row) && !challengeClaimed(row)) return true;
  }
  for (int row = 0; row < int(races.size()); ++row) {
    if (raceWon(row) && !raceClaimed(row)) return true;
  }
  return false;
}

}  // namespace cc
