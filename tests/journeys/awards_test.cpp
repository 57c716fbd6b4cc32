/*
 * Plays the awards screen through its controls and compares the payouts with the awards table.
 * Progress is written to saved keys before the screen is opened, then awards are tapped and the
 * purse and the received flags are read back. Controls are numbered from 1 but keys and table
 * entries from 0, so awards.challenge.2 belongs to Awards(1) and challengesGoldReward[1].
 */
#include "rewards/awards.h"
#include "core/saved_keys.h"
#include "platform/ui/inspection.h"
#include "rewards/awards_table.h"
#include "support/journey.h"

namespace cc {
namespace {

class Awards : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    run("until visible welcome.save 20; tap welcome.save; until visible main.awards 10");
  }

  void openAwards() { run("tap main.awards; until visible awards.races 5"); }

  // Leaves the awards screen for the main menu, where the badge is read, so a test must call
  // openAwards() before it taps another award. A popup has to be closed first.
  bool badgeShows() {
    run("key back; wait 1; until visible main.awards 5");
    return MainMenuScript::ins->object()->get<AwardsScreen>()->awardsBadge->activeInHierarchy();
  }
};

TEST_F(Awards, EachChallengeWonPaysItsAwardOnceAndTheBadgeSaysWhenOneWaits) {
  saved::AWARDSCOMPLETED.set(3);
  // The first award is marked as received, which leaves 2 and 3 waiting and 4 not yet won.
  saved::Awards(0).set(1);
  openAwards();
  EXPECT_TRUE(shows("Completed 3/30"));
  EXPECT_FALSE(canTap("awards.challenge.1")) << "received";
  EXPECT_TRUE(canTap("awards.challenge.2"));
  EXPECT_TRUE(canTap("awards.challenge.3"));
  EXPECT_FALSE(canTap("awards.challenge.4")) << "not won yet";

  const AwardsTable& table = awardsTable();
  const int gold = saved::Currency.get(), silver = saved::AWARDPOINTS.get();
  run("tap awards.challenge.2; until visible popup.close 3");
  EXPECT_EQ(saved::Currency.get(), gold + table.challengesGoldReward[1]);
  EXPECT_EQ(saved::AWARDPOINTS.get(), silver + table.challengesSilverReward[1]);
  EXPECT_EQ(saved::Awards(1).get(), 1);
  EXPECT_TRUE(shows(std::to_string(table.challengesGoldReward[1])));
  run("tap popup.close; wait 0.5");
  EXPECT_FALSE(canTap("awards.challenge.2"));
  EXPECT_TRUE(badgeShows()) << "challenge 3 still waits";

  openAwards();
  run("tap awards.challenge.3; until visible popup.close 3; tap popup.close; wait 0.5");
  EXPECT_FALSE(badgeShows());
  // After a restart the received flags must come back from the save, or the awards could be taken
  // twice.
  relaunch();
  run("until visible main.awards 20");
  openAwards();
  EXPECT_FALSE(canTap("awards.challenge.2") || canTap("awards.challenge.3"));
}

TEST_F(Awards, ARaceAwardWaitsForItsCareerRace) {
  const AwardsTable& table = awardsTable();
  // Exactly the race that the second award asks for, so the bound itself is tested: awards 1 and 2
  // open and 3 stays shut.
  saved::RACESCOMPLETED.set(table.racesRace[1]);
  openAwards();
  run("tap awards.races; wait 0.5");
  EXPECT_TRUE(canTap("awards.race.1"));
  EXPECT_TRUE(canTap("awards.race.2"));
  EXPECT_FALSE(canTap("awards.race.3"));

  const int gold = saved::Currency.get();
  run("tap awards.race.2; until visible popup.close 3");
  EXPECT_EQ(saved::Currency.get(), gold + table.racesRewards[1]);
  EXPECT_EQ(saved::RacesRewards(1).get(), 1);
  run("tap popup.close; wait 0.5");
  EXPECT_FALSE(canTap("awards.race.2"));
  // Taking the second award must leave the earlier one waiting.
  EXPECT_TRUE(canTap("awards.race.1"));
}

}  // namespace
}  // namespace cc
