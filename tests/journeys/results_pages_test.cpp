/*
 * Drives the game through the menu into a crash and compares what the results screen shows with
 * the saved counters. The tests write saved values before a run, let the fixture's helpers bring
 * up the results, then answer the pages by taps and read the counters again. The order matters:
 * the level-up page goes before the rating prompt, and the prompt goes before the upgrade offer.
 */
#include <cmath>

#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "platform/ui/inspection.h"
#include "support/journey.h"

namespace cc {
namespace {

// What follows the figures of a run: the level-up page, the upgrade offer and the rating prompt.
class ResultsPages : public Journey {
 protected:
  void crashOut() {
    run("until visible mode.endless 20; tap mode.endless; tap mode.oneway; tap mode.continue");
    run("until visible garage.select; tap garage.select; until visible run.left 60");
    run("autopilot crash; until visible results.menu 300; autopilot off");
  }

  // Needs the main menu on screen or on its way, so the welcome page must be answered first.
  void playFromTheMenu() {
    run("until visible main.play 30; tap main.play");
    crashOut();
  }

  static std::string shownText(std::string_view name) {
    for (const auto& text : inspection::texts()) {
      if (text.name == name) return text.text;
    }
    // An absent label gives an empty string, which equals none of the numbers the tests compare it
    // with.
    return {};
  }
};

// Half the score, with halves to the even neighbour, doubled once by a share and once by a coin video of an earlier
// results screen; each doubling is used up.
TEST_F(ResultsPages, TheExperienceShownIsHalfTheScoreDoubledByEachFlagOnce) {
  run("until visible welcome.save 20; tap welcome.save");
  saved::DoubleCheck.set(1);
  saved::DoubleCoin.set(1);
  playFromTheMenu();
  const float score = QJ_PlayerHandler::instance->score;
  ASSERT_GT(score, 0);
  // nearbyint sends an exact half to the even neighbour: a score of 1001 gives 500.5 and is saved
  // as 500.
  EXPECT_EQ(saved::TEMPSCORE.get(), int(std::nearbyint(score / 2)));
  // The saved half stays undoubled while the label carries both doublings: 500 saved is shown as
  // 2000.
  EXPECT_EQ(shownText("results.xp"), std::to_string(4 * saved::TEMPSCORE.get()));
  EXPECT_EQ(saved::DoubleCheck.get(), 0);
  EXPECT_EQ(saved::DoubleCoin.get(), 0);

  // Both flags are now 0, so the same label must show the plain half.
  run("tap results.again; until visible run.left 60; autopilot crash; until visible results.menu 300");
  EXPECT_EQ(shownText("results.xp"), std::to_string(saved::TEMPSCORE.get()));
}

// Covers both sides of the threshold: 1999 leads to the offer, 2600 to the level-up page, where a
// missing ad leaves the total as it was.
TEST_F(ResultsPages, TwoThousandPointsOpenTheLevelUpPageAndNoAdTakesNone) {
  options.launch.adsInStock = false;
  relaunch();
  run("until visible welcome.save 20; tap welcome.save");
  saved::XP.set(1999);
  playFromTheMenu();
  run("until visible offer.upgrade 20");  // the first car has room for upgrades
  EXPECT_FALSE(canTap("levelup.claim")) << "short of a level";
  EXPECT_FALSE(canTap("rate.star.1")) << "never on the first launch";
  EXPECT_FALSE(canTap("goal.claim.0")) << "the offer covers the day's goals, and a tap on it reaches none of them";
  run("tap offer.close; wait 0.5");
  EXPECT_TRUE(canTap("goal.claim.0")) << "the distance goal is met, and shows again with the offer closed";

  run("tap results.menu; until scene 1 30");
  saved::XP.set(2600);
  playFromTheMenu();
  run("until visible levelup.ad 30; tap levelup.ad; wait 0.5");
  EXPECT_TRUE(shows("SORRY! AD not available at this time"));
  EXPECT_EQ(saved::XP.get(), 2600) << "no ad was shown, so nothing was spent";
  run("wait 3");
  EXPECT_FALSE(canTap("levelup.claim")) << "the page closes by itself";
}

TEST_F(ResultsPages, ClaimingALevelSpendsTwoThousandAndTheRatingComesOnceALaunch) {
  run("until visible welcome.save 20; tap welcome.save");
  // The second launch is needed because the rating prompt stays away on the first one.
  relaunch();
  // One level costs 2000, so 100 must be left after the claim.
  saved::XP.set(2100);
  playFromTheMenu();
  run("until visible levelup.claim 30; wait 1");
  EXPECT_FALSE(shows("ENJOYING THE RIDE?")) << "the prompt waits until the level-up page has gone";
  run("tap levelup.claim; wait 3");
  EXPECT_EQ(saved::XP.get(), 100);
  run("until visible rate.later 10");
  EXPECT_FALSE(canTap("offer.upgrade")) << "the prompt takes the offer's place";
  run("tap rate.star.4; tap rate.star.4; tap rate.now; wait 0.5");
  // Reading the events also empties them: the first read returns the one link opened by the
  // rating, and the second finds none.
  EXPECT_EQ(driver().execute("events")["links"].size(), 1u);
  EXPECT_TRUE(driver().execute("events")["links"].empty());

  run("until visible results.again 10; tap results.again; until visible run.left 60");
  run("autopilot crash; until visible results.menu 300; autopilot off; wait 4");
  EXPECT_FALSE(canTap("rate.star.1")) << "once a launch";
  EXPECT_TRUE(canTap("offer.upgrade"));
  EXPECT_EQ(saved::XP.get(), 100) << "a run shows experience but banks none";
}

}  // namespace
}  // namespace cc
