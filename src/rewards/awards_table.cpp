/*
 * Reads the award amounts from awards.toml, checks them and hands out one shared table. The lists
 * are matched by index, which is why their lengths are checked as well as their values.
 */
#include "rewards/awards_table.h"

#include <algorithm>

#include "modes/drag/drag_progress.h"
#include "platform/store/table.h"

namespace cc {
namespace {

void expectAmounts(const Table& table, std::string_view key, const std::vector<int>& amounts, size_t count) {
  table.expect(amounts.size() == count, key, fmt::format("{} amounts", count));
  table.expect(std::ranges::all_of(amounts, [](int amount) { return amount > 0; }), key, "amounts above 0");
}

}  // namespace

const AwardsTable& awardsTable() {
  // The lambda runs once, at the first call, and the result is kept for the rest of the program.
  static const AwardsTable table = [] {
    const Table file = Table::load("awards.toml");
    const Table challenges = file.table("challenges"), races = file.table("races");
    AwardsTable awards{challenges.integers("gold"), challenges.integers("silver"), races.integers("race"),
                       races.integers("gold")};
    expectAmounts(challenges, "gold", awards.challengesGoldReward, AwardsTable::kChallengeAwards);
    expectAmounts(challenges, "silver", awards.challengesSilverReward, AwardsTable::kChallengeAwards);
    expectAmounts(races, "gold", awards.racesRewards, awards.racesRace.size());
    // The order of the tests matters: front and back need a list that is not empty, and once it is
    // sorted those two bound all the entries.
    races.expect(std::ranges::is_sorted(awards.racesRace) && !awards.racesRace.empty() &&
                     awards.racesRace.front() >= 1 && awards.racesRace.back() <= drag::kCareerRaces,
                 "race", fmt::format("career races from 1 to {}, rising", drag::kCareerRaces));
    return awards;
  }();
  return table;
}

}  // namespace cc
