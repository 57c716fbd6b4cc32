#include "core/saved_keys.h"
#include "rewards/daily_reward.h"
#include "support/journey.h"

namespace cc {
namespace {

class Rewards : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    run("until visible welcome.save 20; tap welcome.save; until visible main.play 20");
  }

  // Starts the game at that moment and waits for the menu; says whether the calendar came up.
  bool launchAt(std::string_view clock) {
    relaunchAt(clock);
    run("until scene 1; wait 7");  // past the title card of a later launch
    return canTap("calendar.claim");
  }

  void claimDay() {
    run("tap calendar.claim; until visible popup.close 5; tap popup.close; until visible main.play 5");
  }
};

TEST(DailyPrizes, RotateThroughSevenKindsAndGrowEachWeek) {
  struct Case {
    int day, kind, amount, picture;
  };
  const Case cases[] = {{1, 1, 250, 0},  {2, 2, 5, 1},  {3, 3, 1, 2},   {4, 4, 1, 3}, {5, 5, 2, 4},
                        {6, 6, 1, 5},    {7, 0, 2, 6},  {8, 1, 500, 0}, {9, 2, 7, 1}, {14, 0, 2, 6},
                        {15, 1, 750, 0}, {31, 3, 1, 2}, {33, 5, 6, 4},  {34, 6, 5, 5}};
  for (const Case& expected : cases) {
    const DailyPrize prize = dailyPrizeOf(expected.day);
    EXPECT_EQ(prize.kind, expected.kind) << "day " << expected.day;
    EXPECT_EQ(prize.amount, expected.amount) << "day " << expected.day;
    EXPECT_EQ(prize.picture, expected.picture) << "day " << expected.day;
  }
}

TEST_F(Rewards, TheCalendarOpensOnceADayAndAGapStartsItAgain) {
  saved::DailyBonus.set(*Date::parse("2026-01-14T23:00:00"));
  EXPECT_TRUE(launchAt("2026-01-15T08:00:00")) << "the next day of the month, though not 24 hours later";
  claimDay();
  EXPECT_EQ(saved::Currency.get(), 1250);
  EXPECT_FALSE(launchAt("2026-01-15T20:00:00")) << "the same day";
  EXPECT_FALSE(launchAt("2026-01-13T09:00:00")) << "a clock set back";
  EXPECT_EQ(saved::BonusDay.get(), 1);

  ASSERT_TRUE(launchAt("2026-01-16T09:00:00"));
  run("tap calendar.claim; until visible popup.close 5");
  EXPECT_EQ(saved::AWARDPOINTS.get(), 25 + 5);
  EXPECT_TRUE(shows("Come back tomorrow"));
  attempt("tap calendar.claim");
  EXPECT_EQ(saved::BonusDay.get(), 2) << "one claim a day";
  run("tap popup.close; until visible main.play 5");

  ASSERT_TRUE(launchAt("2026-01-19T09:00:00"));
  EXPECT_EQ(saved::BonusDay.get(), 0);
  claimDay();
  EXPECT_EQ(saved::Currency.get(), 1500);
  EXPECT_EQ(saved::NoOfDayCounter.get(), 3);
}

TEST_F(Rewards, TheLastDayOfAMonthWaitsAWholeDay) {
  saved::DailyBonus.set(*Date::parse("2026-01-31T12:00:00"));
  EXPECT_FALSE(launchAt("2026-02-01T08:00:00"));
  EXPECT_TRUE(launchAt("2026-02-01T13:00:00"));
}

TEST_F(Rewards, AFullPageMovesOnToTheNext) {
  saved::BonusDay.set(30);
  saved::DailyBonus.set(*Date::parse("2026-01-14T08:00:00"));
  ASSERT_TRUE(launchAt("2026-01-15T08:00:00"));
  EXPECT_TRUE(shows("DAY 30"));
  claimDay();
  EXPECT_EQ(saved::DailyAwardNos.get(), 1) << "day 31";
  ASSERT_TRUE(launchAt("2026-01-16T08:00:00"));
  EXPECT_TRUE(shows("DAY 31"));
  EXPECT_FALSE(shows("DAY 30"));
}

}  // namespace
}  // namespace cc
