/*
 * Holds one rule for each challenge and judges a frame's progress against it. A rule says which
 * quantity is the goal, which one is the limit, and how to word a failure; the target numbers come
 * from the level's Objective. Callers fetch a rule by its number and pass it to judge, and to
 * failureReason for the text with the targets filled in. Nothing here keeps state between frames.
 */
#include "modes/levels/challenge_rules.h"

#include <fmt/format.h>

namespace cc {
namespace {

using Goal = ChallengeRule::Goal;
using Clock = ChallengeRule::Clock;
using Limit = ChallengeRule::Limit;

constexpr float kStarsFar = 200;
constexpr float kStarsNear = 100;

// Fields left out take the struct's defaults: no clock, no limit, brakes allowed and no stars.
const ChallengeRule kDrive{Goal::Distance};
const ChallengeRule kCollect{Goal::Stars, Clock::None, Limit::None, false, kStarsFar};
const ChallengeRule kScore{Goal::Score};
const ChallengeRule kSpeed{Goal::Clock, Clock::Speeding};
const ChallengeRule kNoBrakes{Goal::Distance, Clock::None, Limit::None, true};
const ChallengeRule kStarsInDistance{Goal::Stars, Clock::None, Limit::Distance,
                                     false,       kStarsFar,   "{stars} stars not collected"};

// The order is the numbering: challenge n is at index n - 1, so a row inserted in the middle
// renumbers those after it.
const ChallengeRule kRules[] = {
    kDrive,
    kCollect,
    kScore,
    kSpeed,
    {Goal::CloseCalls},
    {Goal::Clock, Clock::LeftSide},
    kNoBrakes,
    {Goal::Distance, Clock::Running, Limit::Time, false, 0, "{km}Kms not covered in {seconds} secs"},
    {Goal::CloseCalls, Clock::Running, Limit::Time, false, 0, "Less overtakes"},
    kSpeed,
    {Goal::Stars, Clock::Running, Limit::Time, false, kStarsFar, "Less stars collected"},
    {Goal::CloseCalls, Clock::None, Limit::Distance, false, 0, "{calls} close calls not achieved "},
    {Goal::Score, Clock::None, Limit::Distance, false, 0, "{score} not earned"},
    kStarsInDistance,
    kSpeed,
    {Goal::Score, Clock::Running, Limit::Time, false, 0, "{score} score not achieved"},
    {Goal::LeftStretch},
    {Goal::Distance, Clock::Running, Limit::Time, true, 0, "less distance covered"},
    {Goal::CloseCalls, Clock::Running, Limit::Time, false, 0, "less overtakes done"},
    kSpeed,
    {Goal::Distance, Clock::Running, Limit::Time, false, 0, "{km} kms not covered"},
    {Goal::Stars, Clock::None, Limit::Distance, false, kStarsNear, "{stars} stars not collected"},
    kDrive,
    {Goal::Clock, Clock::LeftSideFromStart},
    kSpeed,
    kNoBrakes,
    kScore,
    {Goal::ExactCloseCalls, Clock::None, Limit::DistanceBelow, false, 0, "less close calls done"},
    {Goal::Stars, Clock::None, Limit::DistanceBelow, false, kStarsFar, "{stars} stars not collected"},
    kDrive,
};
// The array takes its size from its rows, so a row too many or too few stops the build here.
static_assert(std::size(kRules) == kChallengeLevels);

bool goalMet(const ChallengeRule& rule, const Objective& level, const ChallengeProgress& now) {
  switch (rule.goal) {
    case Goal::Distance: return now.distance >= level.totalDistance;
    case Goal::Stars: return now.stars >= level.totalStars;
    case Goal::Score: return now.score >= level.totalScores;
    case Goal::CloseCalls: return now.closeCalls >= level.totalCloseCalls;
    // Counts are whole numbers held in floats, so the equality is exact at these sizes. With a
    // target of 5, a sixth close call takes the goal out of reach again.
    case Goal::ExactCloseCalls: return now.closeCalls == level.totalCloseCalls;
    case Goal::Clock: return now.timer >= level.totalTime;
    // Compares against the same distance target as Goal::Distance, but with the current stretch on
    // the left in place of the whole drive.
    case Goal::LeftStretch: return now.stretch >= level.totalDistance;
  }
  return false;
}

// Time and Distance still allow the target itself; DistanceBelow doesn't. With a target of 3 km, a
// car at exactly 3 is within Distance and has failed DistanceBelow.
bool withinLimit(const ChallengeRule& rule, const Objective& level, const ChallengeProgress& now) {
  switch (rule.limit) {
    case Limit::None: return true;
    case Limit::Time: return now.timer <= level.totalTime;
    case Limit::Distance: return now.distance <= level.totalDistance;
    case Limit::DistanceBelow: return now.distance < level.totalDistance;
  }
  return true;
}

}  // namespace

// Number 0 is clamped to 1 and gives the first row; a number past kChallengeLevels gives the last.
const ChallengeRule& challengeRule(int number) { return kRules[std::clamp(number, 1, kChallengeLevels) - 1]; }

Verdict judge(const ChallengeRule& rule, const Objective& level, const ChallengeProgress& now) {
  // The limit is checked first, so a goal reached in the frame that breaks the limit is lost. With
  // 60 seconds allowed, reaching the goal at 60.0 wins and at 60.01 loses.
  if (!withinLimit(rule, level, now)) return Verdict::Lost;
  return goalMet(rule, level, now) ? Verdict::Won : Verdict::Open;
}

std::string failureReason(const ChallengeRule& rule, const Objective& level) {
  // The pattern comes from the table at run time, hence fmt::runtime. All five targets are passed
  // by name, and fmt ignores those that a reason doesn't mention.
  return fmt::format(fmt::runtime(rule.reason), fmt::arg("km", level.totalDistance),
                     fmt::arg("seconds", level.totalTime), fmt::arg("score", level.totalScores),
                     fmt::arg("calls", level.totalCloseCalls), fmt::arg("stars", level.totalStars));
}

}  // namespace cc
