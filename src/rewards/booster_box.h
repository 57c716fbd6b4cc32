#pragma once

#include <optional>
#include <string>

namespace cc {

inline constexpr int kStreakDays = 7;
inline constexpr int kStreakGapDays = 2;  // more whole days than this since the last box end the streak

// What the booster box pays for the streak that it completes, and the pop-up that shows it.
struct BoxReward {
  int gold;
  int silver;
  int look;  // 0 to 3: the pop-up's picture and text
  std::string doubleText;
};
std::optional<BoxReward> boxRewardFor(int continuity);

// The menu's streak check: the streak and the day's box start again after a gap.
void CheckDailyGoalsStatus();

}  // namespace cc
