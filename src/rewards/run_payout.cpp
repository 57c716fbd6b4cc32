/*
 * Turns a finished run's figures into the rows of the results list, each pairing a printed figure
 * with the coins it earns. payoutOf picks the rows by the kind of run, the two helpers fill them,
 * and total adds up their coins.
 */
#include "rewards/run_payout.h"

#include "core/player_handler.h"
#include "core/vantor_properties.h"

namespace cc {
namespace {

// The coins come from the unrounded amount and are floored: 1.239 at 2 decimals and a rate of 100
// prints 1.24 but pays 123.
RunPayout::Row measured(float amount, int decimals, int rate) {
  return {fmt::format("{:.{}f}", amount, decimals), int(std::floor(amount * float(rate)))};
}

RunPayout::Row counted(int count, int rate) { return {std::to_string(count), count * rate}; }

}  // namespace

int RunPayout::total() const {
  int sum = 0;
  for (const Row& row : rows) sum += row.coins;
  return sum;
}

RunPayout payoutOf(const QJ_PlayerHandler& player, bool dragRace) {
  const QJ_VantorProperties& rates = QJ_VantorProperties::Instance();
  const RunPayout::Row distance = measured(player.distance, 2, rates._totalDistanceMoneyMP);
  // A drag race pays its shifts and start at the near-miss, overspeed and wrong-way rates.
  if (dragRace) {
    return {{distance, counted(player.perfectShift, rates._totalNearMissMoneyMP),
             counted(player.goodShift, rates._totalOverspeedMoneyMP),
             counted(player.perfectStart, rates._totalOppositeDirectionMP)}};
  }
  return {{distance, counted(player.nearMisses, rates._totalNearMissMoneyMP),
           measured(player.highSpeedTotal, 1, rates._totalOverspeedMoneyMP),
           measured(player.opposideDirectionTotal, 1, rates._totalOppositeDirectionMP)}};
}

}  // namespace cc
