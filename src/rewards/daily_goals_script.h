#pragma once

#include "platform/scene/event.h"

namespace cc {

// Counts a run toward the day's goals.
class DailyGoalsScript : public Component {
 public:
  static inline Event<int> dailyGoal;  // a goal of the day, 0 to 3, has been reached
};

}  // namespace cc
