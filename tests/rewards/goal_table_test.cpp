#include <regex>

#include "rewards/daily_goals.h"
#include "support/engine_test.h"

namespace cc {
namespace {

using GoalTable = EngineTest;

// A text that names a number asks for exactly what the rule needs; one that names none is met by a single step.
TEST_F(GoalTable, EachGoalSaysWhatItsRuleAsks) {
  const std::regex number("[0-9]+");
  for (int day = 0; day < kGoalDays; ++day) {
    for (const Goal& goal : dailyGoalTable()[day]) {
      SCOPED_TRACE(fmt::format("day {}: {}", day + 1, goal.objDes));
      std::smatch found;
      const int named = std::regex_search(goal.objDes, found, number) ? std::stoi(found.str()) : 1;
      const bool saysMore = goal.objDes.find("more than") != std::string::npos;
      EXPECT_EQ(saysMore, goal.beyond);
      if (goal.objectivePref && goal.objectivePref->name() == "WordNo") {
        EXPECT_EQ(goal.milestone, 2) << "the hunt counts words from 1";
      } else {
        EXPECT_EQ(named, goal.milestone);
      }
      EXPECT_TRUE(goal.objectivePref || goal.runFigure != Goal::RunFigure::None) << "nothing would ever meet it";
    }
  }
}

}  // namespace
}  // namespace cc
