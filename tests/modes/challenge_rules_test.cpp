/*
 * Checks the challenge rules as plain functions, without an engine. A challenge number picks a
 * rule, and judge weighs the player's progress against the level's targets to give Open, Won or
 * Lost; failureReason words the missed target from the same two inputs. The clock text is tested
 * on its own.
 */
#include <gtest/gtest.h>

#include "modes/challenges.h"
#include "modes/levels/challenge_rules.h"

namespace cc {
namespace {

TEST(ChallengeRules, JudgeEachKindOfGoalAndLimit) {
  // One level holds a target of every kind, so the challenge number alone decides which of them
  // count.
  const Objective level{.totalDistance = 2,
                        .totalStars = 5,
                        .totalTime = 60,
                        .totalScores = 1000,
                        .totalCloseCalls = 10,
                        .maxSpeed = 120};
  struct Case {
    int challenge;
    ChallengeProgress now;
    Verdict verdict;
  };
  // Limits include their exact value: in challenge 8 the distance reached at 60 s still wins, but
  // 60.1 s without it loses. In 12 the distance is the limit, so passing 2 with 9 close calls
  // loses. In 17 the total of 5 is ignored and just the stretch counts. In 28 reaching the
  // distance loses even with the right count.
  const Case cases[] = {
      {1, {.distance = 1.9f}, Verdict::Open},
      {1, {.distance = 2}, Verdict::Won},
      {3, {.score = 1000}, Verdict::Won},
      {4, {.timer = 59}, Verdict::Open},
      {4, {.timer = 60}, Verdict::Won},
      {8, {.distance = 2, .timer = 60}, Verdict::Won},
      {8, {.distance = 1.5f, .timer = 60.1f}, Verdict::Lost},
      {12, {.distance = 2, .closeCalls = 10}, Verdict::Won},
      {12, {.distance = 2.01f, .closeCalls = 9}, Verdict::Lost},
      {17, {.distance = 5, .stretch = 1.9f}, Verdict::Open},
      {17, {.distance = 5, .stretch = 2}, Verdict::Won},
      {28, {.distance = 1, .closeCalls = 11}, Verdict::Open},  // only the exact count wins
      {28, {.distance = 1, .closeCalls = 10}, Verdict::Won},
      {28, {.distance = 2, .closeCalls = 10}, Verdict::Lost},
      {29, {.distance = 1.9f, .stars = 5}, Verdict::Won},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.challenge);
    EXPECT_EQ(judge(challengeRule(c.challenge), level, c.now), c.verdict);
  }
}

// Whole targets are printed without decimals, as 120 and not 120.0, while 2.5 keeps its fraction.
// Challenge 9 has a fixed text without a number.
TEST(ChallengeRules, ReasonsNameTheTargetsInTheirShortestForm) {
  const Objective level{.totalDistance = 2.5f, .totalStars = 6, .totalTime = 120, .totalScores = 3000};
  EXPECT_EQ(failureReason(challengeRule(8), level), "2.5Kms not covered in 120 secs");
  EXPECT_EQ(failureReason(challengeRule(14), level), "6 stars not collected");
  EXPECT_EQ(failureReason(challengeRule(16), level), "3000 score not achieved");
  EXPECT_EQ(failureReason(challengeRule(9), level), "Less overtakes");
}

// Seconds are rounded before they are split into minutes: 59.6 becomes 60 and so 01:00, where
// splitting first would give 00:60. 119.4 rounds down to 119, and negative time shows as zero.
TEST(ChallengeRules, TheTimerNeverShowsSixtySeconds) {
  EXPECT_EQ(Mode_Challenges::clockText(59.6f), "01:00");
  EXPECT_EQ(Mode_Challenges::clockText(119.4f), "01:59");
  EXPECT_EQ(Mode_Challenges::clockText(-3), "00:00");
  EXPECT_EQ(Mode_Challenges::clockText(605), "10:05");
}

}  // namespace
}  // namespace cc
