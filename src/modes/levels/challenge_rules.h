#pragma once

#include <string>

#include "core/level_table.h"

namespace cc {

// What one challenge asks for. The targets themselves are in the level table.
struct ChallengeRule {
  enum class Goal { Distance, Stars, Score, CloseCalls, ExactCloseCalls, Clock, LeftStretch };
  // What makes the level's clock run: the countdown's end, driving at the level's speed, or keeping left.
  enum class Clock { None, Running, Speeding, LeftSide, LeftSideFromStart };
  // What fails the level besides a crash: the time running out, or driving too far before the goal is met.
  enum class Limit { None, Time, Distance, DistanceBelow };

  Goal goal = Goal::Distance;
  Clock clock = Clock::None;
  Limit limit = Limit::None;
  bool noBrakes = false;    // a touch of the brake starts the distance again
  float starsAhead = 0;     // metres ahead of the car at which stars appear; 0 for none
  const char* reason = "";  // why it failed; {km}, {seconds}, {score}, {calls} and {stars} are the targets
};

// Challenges count from 1; a number outside them gives the nearest.
const ChallengeRule& challengeRule(int number);

// Where a challenge stands in this frame.
struct ChallengeProgress {
  float distance = 0;  // kilometres
  float stretch = 0;   // kilometres driven on the left since the car last crossed over
  float timer = 0;     // seconds on the level's clock
  float stars = 0;
  float score = 0;
  float closeCalls = 0;
};

enum class Verdict { Open, Won, Lost };

Verdict judge(const ChallengeRule& rule, const Objective& level, const ChallengeProgress& now);
std::string failureReason(const ChallengeRule& rule, const Objective& level);

}  // namespace cc
