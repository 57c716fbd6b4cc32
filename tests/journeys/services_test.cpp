/*
 * Checks the rewarded ad, the leaderboard posts and the play clock by running the game for exact
 * spans of time. An offer hands AdsManager two callbacks, and the tests count which of them is
 * called. The services tests instead change the device's connection or the focus, then read the
 * board or the reports that were sent.
 */
#include "core/saved_keys.h"
#include "rewards/double_coins.h"
#include "services/ads_manager.h"
#include "services/game_time.h"
#include "services/leaderboard_manager.h"
#include "support/journey.h"

namespace cc {
namespace {

class RewardedAdJourney : public Journey {
 protected:
  // Both callbacks write to the fixture, so the pair (rewards, failures) tells how the offers have
  // ended so far.
  void offer() {
    AdsManager::showAdFor(
        AdsManager::Instance(), [this] { ++rewards; }, [this] { ++failures; });
  }

  int rewards = 0;
  int failures = 0;
};

TEST_F(RewardedAdJourney, AWatchedAdPaysOnceWhileTheGameStandsStillAndIsTheLaunchsOnlyOne) {
  run("until scene 1");
  offer();
  // The game's time is read with the ad up and must be the same 4.8 seconds later, just before the
  // ad ends and pays.
  const Json time = state()["time"];
  run("wait 4.8");
  EXPECT_TRUE(shows("STAND-IN"));
  EXPECT_EQ(state()["time"], time);
  EXPECT_EQ(rewards, 0);

  run("wait 1");
  EXPECT_FALSE(canTap("ad.close"));
  EXPECT_GT(state()["time"], time);
  EXPECT_EQ(std::pair(rewards, failures), std::pair(1, 0));
  EXPECT_FALSE(*DoubleCoins::check);
  EXPECT_EQ(sent("Ad_Impression1").at(0)["level"], 1);

  // The second offer of the launch fails inside the call, as no time runs before the check.
  offer();
  EXPECT_EQ(std::pair(rewards, failures), std::pair(1, 1));
}

TEST_F(RewardedAdJourney, AnAdClosedEarlyPaysNothingNorDoesTheNextAdPayForIt) {
  run("wait 0.2");
  DoubleCoins::ins = newObject("button")->add<DoubleCoins>();
  DoubleCoins::isDouble = true;
  run("drag 9 9 9 9");
  offer();
  // The nine seconds without focus do not count as watching; if they did, the ad would have run
  // its length and paid.
  run("wait 2; focus off; wait 9; focus on; tap ad.close; wait 0.1");
  EXPECT_EQ(std::pair(rewards, failures), std::pair(0, 1));

  // This ad comes without callbacks and runs to its end, so a callback kept from the closed one
  // would show in the counts. The second call arrives while it is up and must not add an
  // impression.
  AdsManager::Instance()->ShowRewardedVideoAd();
  run("wait 0.1");
  AdsManager::Instance()->ShowRewardedVideoAd();
  run("wait 5.1");
  EXPECT_EQ(sent("Ad_Impression2").size(), 1u);
  EXPECT_EQ(std::pair(rewards, failures), std::pair(0, 1));
  EXPECT_FALSE(*DoubleCoins::check);
}

TEST_F(RewardedAdJourney, WithNoAdInStockTheButtonFailsAtOnce) {
  options.launch.adsInStock = false;
  relaunch();
  run("wait 1");
  offer();
  EXPECT_EQ(std::pair(rewards, failures), std::pair(0, 1));
  EXPECT_FALSE(engine().suspended());
}

using Services = Journey;

TEST_F(Services, ScoresArePostedOnlineOnceSignedInAndTheBoardKeepsTheBest) {
  const auto bestAfterLaunchWith = [&](int totalScore, bool online) {
    options.launch.device.online = online;
    relaunch();
    // The total is set before time runs on, so this same launch posts it.
    saved::TotalScore.set(totalScore);
    run("wait 0.1");
    EXPECT_EQ(*LeaderboardManager::signIn, online);
    const auto scores = social::scores(LeaderboardManager::Instance->leaderboardExperiencepoints);
    // An empty board is reported as -1, which no posted total here can be mistaken for.
    return scores.empty() ? -1 : scores[0].value;
  };
  EXPECT_EQ(bestAfterLaunchWith(100, false), -1);
  EXPECT_EQ(bestAfterLaunchWith(200, true), -1) << "the first sign-in ends after the posts";
  EXPECT_EQ(bestAfterLaunchWith(300, true), 300);
  // 50 is posted but does not replace the better 300, and 900 below never leaves the device.
  EXPECT_EQ(bestAfterLaunchWith(50, true), 300);
  EXPECT_EQ(bestAfterLaunchWith(900, false), 300);
}

TEST_F(Services, ThePlayClockStopsWithoutFocusAndReportsEachLoss) {
  run("wait 0.5; focus off; wait 0.7; focus on; wait 0.25; focus off");
  const std::vector<Json> reports = sent("GameTime_v1292");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NEAR(reports[0]["time"].get<float>(), 0.5, 0.06);
  // The second report carries the total: 0.5 and 0.25 seconds with focus and a little for the
  // steps between. Counting the 0.7 without focus would give about 1.45.
  EXPECT_NEAR(reports[1]["time"].get<float>(), 0.78, 0.08);
}

}  // namespace
}  // namespace cc
