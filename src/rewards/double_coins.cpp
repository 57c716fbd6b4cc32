#include "rewards/double_coins.h"

#include "core/saved_keys.h"
#include "platform/analytics/analytics.h"

namespace cc {

void DoubleCoins::CoinDoubled() {
  analytics::send("LevelComplete_DoubleCoins_Rewarded_Complete_v1296");
  saved::DoubleCoin.set(1);
  check = true;
}

}  // namespace cc
