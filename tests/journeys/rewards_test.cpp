/*
 * Checks the daily calendar, the fortune wheel and the daily goals with their booster box by
 * playing them from the menu. Time is moved by relaunching the game at a chosen clock, and the
 * save carries the streaks and wallets from one launch to the next. A test therefore writes its
 * saved values before the launch that has to react to them. Prizes are checked as changes in the
 * saved counters, often with a second attempt that must pay nothing.
 */
#include "core/saved_keys.h"
#include "garage/car_save_keys.h"
#include "menu/animation/simple_motions.h"
#include "rewards/daily_goals.h"
#include "rewards/daily_reward.h"
#include "rewards/fortune_wheel.h"
#include "rewards/lucky_draw.h"
#include "support/journey.h"

namespace cc {
namespace {

// Begins each test past the welcome page with the main menu up, on the launch made by Journey's
// own SetUp.
class Rewards : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    run("until visible welcome.save 20; tap welcome.save; until visible main.play 20");
  }

  // Starts the game at that moment and waits for the menu; says whether the calendar came up.
  bool launchAt(std::string_view clock) {
    // The saved values outlive the relaunch, so a last claim written just before it is what the
    // calendar compares with this clock.
    relaunchAt(clock);
    run("until scene 1; wait 7");  // past the title card of a later launch
    return canTap("calendar.claim");
  }

  // Needs an open calendar. It ends on the main panel with the prize popup closed, so the next tap
  // there is not covered.
  void claimDay() {
    run("tap calendar.claim; until visible popup.close 5; tap popup.close; until visible main.play 5");
  }
};

// The kind is the day modulo 7 and the picture is the day before it modulo 7, so day 7 has kind 0
// and picture 6.
TEST(DailyPrizes, RotateThroughSevenKindsAndGrowEachWeek) {
  struct Case {
    int day, kind, amount, picture;
  };
  // With weeks counted from 0, day 33 is in week 4 and pays 2 + 4 = 6, while day 15 is in week 2
  // and pays 250 * 3 = 750. Kind 2 grows by two a week, from 5 to 7. Kinds 0 and 3 do not grow:
  // day 14 pays 2 like day 7, and day 31 pays 1 like day 3.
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
  // DailyBonus holds the moment of the last claim. Nine hours lie between it and the launch below,
  // but the day of the month has moved on.
  saved::DailyBonus.set(*Date::parse("2026-01-14T23:00:00"));
  EXPECT_TRUE(launchAt("2026-01-15T08:00:00")) << "the next day of the month, though not 24 hours later";
  claimDay();
  EXPECT_EQ(saved::Currency.get(), 1250);
  EXPECT_FALSE(launchAt("2026-01-15T20:00:00")) << "the same day";
  EXPECT_FALSE(launchAt("2026-01-13T09:00:00")) << "a clock set back";
  EXPECT_EQ(saved::BonusDay.get(), 1);

  ASSERT_TRUE(launchAt("2026-01-16T09:00:00"));
  run("tap calendar.claim; until visible popup.close 5");
  // The wallet starts with 25 silver, and day 2 adds 5.
  EXPECT_EQ(saved::AWARDPOINTS.get(), 25 + 5);
  EXPECT_TRUE(shows("Come back tomorrow"));
  attempt("tap calendar.claim");
  EXPECT_EQ(saved::BonusDay.get(), 2) << "one claim a day";
  run("tap popup.close; until visible main.play 5");

  // Three days after the last claim the streak falls to 0, so the claim below pays day 1 again:
  // 1250 + 250 = 1500 gold. NoOfDayCounter keeps counting over the gap and reaches 3.
  ASSERT_TRUE(launchAt("2026-01-19T09:00:00"));
  EXPECT_EQ(saved::BonusDay.get(), 0);
  claimDay();
  EXPECT_EQ(saved::Currency.get(), 1500);
  EXPECT_EQ(saved::NoOfDayCounter.get(), 3);
}

TEST_F(Rewards, TheAdWindowLeadsToTheClaimAndNeverToASecondOne) {
  ASSERT_TRUE(launchAt("2026-01-15T09:00:00"));
  const Ref<DailyReward> calendar = findComponent<DailyReward>();
  // Calling it directly brings up the ad window without having to wait for whatever else would
  // start it.
  calendar->WaitForAdWindow();
  run("until visible dailyad.watch 6; tap dailyad.watch; until visible ad.close 5; wait 6");
  EXPECT_TRUE(canTap("calendar.claim"));
  run("tap calendar.claim; until visible popup.close 5");
  // A second report of the finished ad, arriving after the claim, must not open the calendar for
  // the same day again.
  calendar->VideoAdComplete();
  run("wait 1");
  EXPECT_FALSE(canTap("calendar.claim"));
  EXPECT_EQ(saved::BonusDay.get(), 1);

  // Without a connection the watch button leads to the notice, and closing both windows must leave
  // the day unclaimed.
  options.launch.device.online = false;
  ASSERT_TRUE(launchAt("2026-01-16T09:00:00"));
  findComponent<DailyReward>()->WaitForAdWindow();
  run("until visible dailyad.watch 6; tap dailyad.watch; until visible nointernet.ok 2; tap nointernet.ok");
  run("until visible dailyad.later 2; tap dailyad.later; until visible main.play 2");
  EXPECT_EQ(saved::BonusDay.get(), 1) << "left for later";
}

// Here the day number falls from 31 to 1, so elapsed time decides: 20 hours are too few and 25 are
// enough.
TEST_F(Rewards, TheLastDayOfAMonthWaitsAWholeDay) {
  saved::DailyBonus.set(*Date::parse("2026-01-31T12:00:00"));
  EXPECT_FALSE(launchAt("2026-02-01T08:00:00"));
  EXPECT_TRUE(launchAt("2026-02-01T13:00:00"));
}

// Thirty days make a page. With BonusDay at 30 the menu still shows the old page, and the launch
// after day 31 is claimed shows the new one.
TEST_F(Rewards, AFullPageMovesOnToTheNext) {
  saved::BonusDay.set(30);
  saved::DailyBonus.set(*Date::parse("2026-01-14T08:00:00"));
  ASSERT_TRUE(launchAt("2026-01-15T08:00:00"));
  EXPECT_TRUE(shows("DAY 30"));
  claimDay();
  // Day 31 is of kind 3, as 31 modulo 7 is 3, and its amount of 1 goes to this counter.
  EXPECT_EQ(saved::DailyAwardNos.get(), 1) << "day 31";
  ASSERT_TRUE(launchAt("2026-01-16T08:00:00"));
  EXPECT_TRUE(shows("DAY 31"));
  EXPECT_FALSE(shows("DAY 30"));
}

TEST_F(Rewards, ADamagedStreakStartsAgainAtTheFirstDay) {
  int day = 15;
  // The two ends of int are included because stepping INT_MAX on by one, or negating INT_MIN,
  // would overflow.
  for (const int damaged : {INT_MIN, -5, INT_MAX}) {
    SCOPED_TRACE(damaged);
    saved::BonusDay.set(damaged);
    // The last claim is put exactly one day before the launch, which steps the day on (15 then 16,
    // 16 then 17). No gap can then explain the reset, only the damaged value.
    saved::DailyBonus.set(*Date::parse(fmt::format("2026-01-{}T08:00:00", day)));
    ASSERT_TRUE(launchAt(fmt::format("2026-01-{}T08:00:00", ++day)));
    EXPECT_TRUE(shows("DAY 1  ·  250"));
    const int wallet = saved::Currency.get();
    claimDay();
    EXPECT_EQ(saved::Currency.get(), wallet + 250);
    EXPECT_EQ(saved::BonusDay.get(), 1);
  }
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// The nine sectors are 40 degrees wide and numbered against the turn: -40 gives 9 - 1 = 8, -320
// gives 9 - 8 = 1, and an unturned wheel gives 0.
TEST_F(Rewards, EachSectorOfTheWheelPaysItsPrize) {
  struct Case {
    float restingAngle;
    int prize;
    const saved::Int* counter;
    int gain;
  };
  // Prize 4 moves none of the counters, so its row expects a gain of 0; the car checked after the
  // loop has no column here.
  const Case cases[] = {{-40, 8, &saved::WF_FreeRims, 1},
                        {-80, 7, &saved::Currency, 100},
                        {-120, 6, &saved::WF_FreeModification, 1},
                        {-160, 5, &saved::Currency, 50},
                        {-200, 4, &saved::Currency, 0},
                        {-240, 3, &saved::AWARDPOINTS, 3},
                        {-280, 2, &saved::WF_FreeEngineUpgrades, 1},
                        {-320, 1, &saved::WF_FreeDecals, 1},
                        {-0.f, 0, &saved::WF_FreePaint, 1}};
  for (const Case& sector : cases) {
    EXPECT_EQ(prizeAtAngle(sector.restingAngle), sector.prize) << sector.restingAngle;
    // Several rows share the gold counter, so the gain is taken from its value just before the
    // payment.
    const int before = sector.counter->get();
    payWheelPrize(sector.prize);
    EXPECT_EQ(sector.counter->get() - before, sector.gain) << "prize " << sector.prize;
  }
  EXPECT_EQ(saved::AWARDPOINTS.get(), 25 + 3 + 2) << "prize 5 pays silver too";
  EXPECT_EQ(CarSaveKeys(LuckyDraw::kPrizeCar).owned().get(), 1);
}

// Follows one spin from the ad to the card. The prize is settled when the wheel stops but paid at
// the collect tap, and leaving the panel in between must not lose it.
TEST_F(Rewards, TheAdSpinsTheWheelFiveTurnsAndTheCardPaysOnCollect) {
  const Ref<BoosterBoxAnimator> gift = findObject("main.luckydraw")->getInChildren<BoosterBoxAnimator>();
  EXPECT_TRUE(gift->enabled()) << "the gift rattles while the free spin waits";
  run("tap main.luckydraw; until visible wheel.spin 5; tap wheel.spin; until visible ad.close 10; wait 6");
  const Ref<FortuneWheelManager> wheel = findComponent<FortuneWheelManager>();
  run("wait 2");
  EXPECT_FALSE(canTap("wheel.spin")) << "turning";
  run("until visible wheel.collect 10; key back; wait 1; tap main.luckydraw; until visible wheel.collect 2");
  EXPECT_FALSE(canTap("wheel.spin")) << "the prize waits for its collection";
  const float rest = wheel->restingAngle();
  // The wheel comes to rest on a whole sector; a stop at -0 passes too, since -0 equals 0.
  EXPECT_EQ(std::fmod(rest, 40.f), 0) << rest;
  EXPECT_EQ(wheel->rewardIndex, prizeAtAngle(rest));
  const int vouchers = saved::WF_FreePaint.get() + saved::WF_FreeDecals.get() + saved::WF_FreeEngineUpgrades.get() +
                       saved::WF_FreeModification.get() + saved::WF_FreeRims.get();
  // No voucher exists yet although the wheel has stopped, so the sum after the collect tap needs
  // only the two wallets subtracted.
  EXPECT_EQ(vouchers, 0);
  const int wallets = saved::Currency.get() + saved::AWARDPOINTS.get();
  run("tap wheel.collect; wait 1");
  const int paid = saved::WF_FreePaint.get() + saved::WF_FreeDecals.get() + saved::WF_FreeEngineUpgrades.get() +
                   saved::WF_FreeModification.get() + saved::WF_FreeRims.get() + saved::Currency.get() +
                   saved::AWARDPOINTS.get() - wallets;
  // Prize 5, for example, gives 50 gold and 2 silver, so paid is 52; prize 4 adds to none of these
  // counters and leaves it at 0.
  EXPECT_EQ(paid > 0, wheel->rewardIndex != 4);
  EXPECT_FALSE(canTap("wheel.collect"));

  run("tap wheel.spin; wait 1");
  EXPECT_TRUE(shows("SORRY! AD not available")) << "one ad a launch";
  EXPECT_EQ(wheel->restingAngle(), rest);
  run("key back; until visible main.play 5");
  EXPECT_FALSE(gift->enabled()) << "no free spin is left to rattle for";
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

class GoalDays : public Rewards {
 protected:
  // The four goals of the day are done; claims each on the awards screen, then the booster box.
  void claimTheDay() {
    // One digit for each goal, in order: 0 is open, 1 is earned and waits for its claim, 2 is
    // claimed.
    saved::DailyGoal.set("1111");
    run("tap main.awards; until visible goal.claim.0 5");
    for (int goal = 0; goal < kGoalsPerDay; ++goal) {
      run(fmt::format("tap goal.claim.{}; until visible popup.close 5; tap popup.close", goal));
      // The next claim button appears some time after the popup closes, and the box's button after
      // the last goal, so each is awaited before it is tapped.
      run(fmt::format("until visible {} 8",
                      goal + 1 < kGoalsPerDay ? fmt::format("goal.claim.{}", goal + 1) : "box.claim"));
    }
    run("tap box.claim; until visible box.collect 5; tap box.collect; wait 0.5");
  }
};

// Keeps running totals over nine days, so a prize paid twice or left out shows on that day and on
// the ones after it.
TEST_F(GoalDays, NineDaysOfCalendarGoalsAndBoxesPayEachOnce) {
  struct Day {
    int calendarGold, calendarSilver, boxGold, boxSilver, streakAfter;
  };
  // A streak's first box pays 1500 gold and no silver, and later ones 1050 and 10. The third day
  // doubles that to 2100 and 20, and the seventh trebles it to 3150 and 30 and returns the streak
  // to 0, so day eight starts over with 1500.
  const Day days[] = {{0, 0, 1500, 0, 1},  {250, 0, 1050, 10, 2}, {0, 5, 2100, 20, 3},
                      {0, 0, 1050, 10, 4}, {0, 0, 1050, 10, 5},   {0, 0, 1050, 10, 6},
                      {0, 0, 3150, 30, 0}, {0, 0, 1500, 0, 1},    {500, 0, 1050, 10, 2}};
  int gold = saved::Currency.get(), silver = saved::AWARDPOINTS.get();
  for (int day = 0; day < int(std::size(days)); ++day) {
    SCOPED_TRACE(fmt::format("day {}", day + 1));
    // The first day is played on the launch SetUp made, without a calendar claim, so calendar day
    // 1 falls on the second row.
    if (day > 0) {
      ASSERT_TRUE(launchAt(fmt::format("2026-01-{}T09:00:00", 14 + day)));
      claimDay();
      EXPECT_EQ(saved::BonusDay.get(), day);
    }
    EXPECT_EQ(saved::currentdate.get(), day % kGoalDays + 1);
    claimTheDay();
    EXPECT_TRUE(shows(fmt::format("(Day {})", day % kGoalDays + 1)));
    gold += days[day].calendarGold + kGoalsPerDay * kGoalGold + days[day].boxGold;
    silver += days[day].calendarSilver + days[day].boxSilver;
    EXPECT_EQ(saved::DailyGoalContinuity.get(), days[day].streakAfter);
    EXPECT_EQ(saved::Currency.get(), gold);
    EXPECT_EQ(saved::AWARDPOINTS.get(), silver);
    EXPECT_FALSE(canTap("box.claim")) << "one box a day";
  }
  EXPECT_EQ(saved::DailyAwardNos.get(), 1 + 2);
  EXPECT_EQ(saved::DailyAwardFreeLives.get(), 2);

  // The last day played was the 22nd, so this clock is three days behind it; neither the wallets
  // nor the streak may move.
  EXPECT_FALSE(launchAt("2026-01-19T09:00:00")) << "a clock set back";
  run("tap main.awards; wait 1");
  EXPECT_EQ(saved::Currency.get(), gold);
  EXPECT_EQ(saved::AWARDPOINTS.get(), silver);
  EXPECT_EQ(saved::DailyGoalContinuity.get(), 2);
}

TEST_F(GoalDays, AVideoDoublesTheFirstBoxAndSaysWhatItPaid) {
  // With the goals already claimed the box is open at once, and no goal gold mixes into the total.
  saved::DailyGoal.set("2222");
  const int gold = saved::Currency.get();
  run("tap main.awards; until visible box.claim 5; tap box.claim; until visible box.double 5; tap box.double");
  run("until visible ad.close 5; wait 6; until visible box.collect 5; wait 1.5");
  // The box pays 1500 and the video the same again; the text must name the sum, not the second
  // half.
  EXPECT_EQ(saved::Currency.get(), gold + 2 * 1500);
  EXPECT_TRUE(shows("You Got 3000 Gold Coins"));
  EXPECT_FALSE(canTap("box.double")) << "one doubling";
  run("tap box.collect; wait 0.5");
  EXPECT_FALSE(canTap("box.claim")) << "one box a day";
  EXPECT_EQ(saved::BoosterBoxClaimed.get(), 1);
}

TEST_F(GoalDays, AVideoSkipsAGoalToItsClaim) {
  saved::currentdate.set(2);
  run("tap main.awards; until visible goal.skip.3 5; tap goal.skip.3; until visible ad.close 5");
  // Steps in small waits, for ten seconds at most, and stops as soon as the goal changes. A single
  // long wait would miss the claim button while it is still growing.
  for (int frame = 0; frame < 400 && saved::DailyGoal.get() != "0001"; ++frame) run("wait 0.025");
  EXPECT_EQ(saved::DailyGoal.get(), "0001");
  const Ref<Object> claim = findObject("goal.claim.3")->parent();
  EXPECT_LT(claim->localScale().x, 0.5f) << "it grows in";
  run("wait 0.6");
  EXPECT_EQ(claim->localScale().x, 1);
  EXPECT_EQ(saved::SeasonHunt.get(), 5) << "the hunt's items stop coming";
  run("until visible goal.claim.3 2");
  EXPECT_FALSE(canTap("goal.skip.3"));
  EXPECT_FALSE(canTap("goal.go.3"));
  // The launch's ad went to goal 3, so goal 2 keeps its 0.
  run("tap goal.skip.2; wait 1");
  EXPECT_EQ(saved::DailyGoal.get(), "0001") << "one ad a launch";
}

TEST_F(GoalDays, GoButtonsLeadToWhereAGoalIsEarned) {
  saved::currentdate.set(4);
  run("tap main.awards; until visible goal.go.0 5; tap goal.go.0; wait 2");
  EXPECT_EQ(saved::Day4Store.get(), 1) << "the store";
  // The new goal day is saved before the relaunch, so that it is in place when the menu comes up.
  saved::currentdate.set(6);
  relaunch();
  run("until visible main.awards 20; tap main.awards; until visible goal.go.1 5; tap goal.go.1; wait 2");
  EXPECT_TRUE(MainMenuScript::ins->isOn(Panel::Garage));
  EXPECT_FALSE(MainMenuScript::ins->isOn(Panel::Awards));
  run("key back; until visible main.awards 5; tap main.awards; until visible goal.go.0 5; tap goal.go.0; until scene "
      "3");
  EXPECT_EQ(saved::GameMode.get(), 1);
}

// The box is claimed around noon on the 14th. The first return is two days and eight hours later
// and keeps the streak; the second is past three days and ends it. The awards screen is opened
// before each look at the counter.
TEST_F(GoalDays, AGapOfMoreThanTwoDaysEndsTheStreak) {
  claimTheDay();
  ASSERT_TRUE(launchAt("2026-01-16T20:00:00"));
  claimDay();
  run("tap main.awards; wait 1");
  EXPECT_EQ(saved::DailyGoalContinuity.get(), 1) << "two days and a third";
  ASSERT_TRUE(launchAt("2026-01-17T13:00:00"));
  claimDay();
  run("tap main.awards; wait 1");
  EXPECT_EQ(saved::DailyGoalContinuity.get(), 0);
  EXPECT_EQ(saved::BoosterBoxClaimed.get(), 0);
}

}  // namespace
}  // namespace cc
