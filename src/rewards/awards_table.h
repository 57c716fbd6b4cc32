#pragma once

#include <vector>

namespace cc {

struct AwardsTable {
  inline static constexpr int kChallengeAwards = 30;

  std::vector<int> challengesGoldReward;  // by challenge level, from the first
  std::vector<int> challengesSilverReward;
  std::vector<int> racesRace;  // the career race that each race award waits for, rising
  std::vector<int> racesRewards;
};

// assets/awards.toml, read and checked at the first call.
const AwardsTable& awardsTable();

}  // namespace cc
