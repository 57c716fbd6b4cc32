/*
 * Looks up the box's reward by streak day, and restarts a streak that was left too long.
 */
#include "rewards/booster_box.h"

#include "core/saved_keys.h"

namespace cc {

std::optional<BoxReward> boxRewardFor(int continuity) {
  // The texts name twice the amounts beside them, as 1500 and 3000 on day 1.
  switch (continuity) {
    case 1: return BoxReward{1500, 0, 0, "You Got 3000 Gold Coins"};
    case 2:
    case 4:
    case 5:
    case 6: return BoxReward{1050, 10, 1, "You Got 2100 Gold And 20 Silver Coins"};
    case 3: return BoxReward{2100, 20, 2, "You Got 4200 Gold And 40 Silver Coins"};
    case kStreakDays: return BoxReward{3150, 30, 3, "You Got 6300 Gold And 60 Silver Coins"};
    default: return std::nullopt;
  }
}

void CheckDailyGoalsStatus() {
  const auto since = Date::now() - saved::DailyGoalsDateTime.get(Date::now());
  // Part days are cut off, so 2 days and 23 hours still keep the streak.
  if (std::chrono::duration_cast<std::chrono::days>(since).count() <= kStreakGapDays) return;
  saved::DailyGoalContinuity.set(0);
  saved::BoosterBoxClaimed.set(0);
}

}  // namespace cc
