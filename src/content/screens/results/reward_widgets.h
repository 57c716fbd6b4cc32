#pragma once

#include "content/kit/ui.h"
#include "rewards/goal_row.h"

// What the results, the card reward and the goal panels are built from.
namespace cc {

class GUI_RateUs;

// The two wallets, which follow the save by themselves, in the top right corner.
void addWallets(const Widget& parent);

// Springs open each time it is shown.
Widget popsIn(const Widget& widget);

// Hidden. Each time it is shown, coins burst from its middle and fall away, with a chime.
Widget addCoinShower(const Widget& parent);

// A row for one goal, with its claim button `name` and its stamp. The right-hand `buttonRoom` of it is kept free for
// the buttons of an open goal.
struct GoalRowWidget {
  Widget root;
  GoalRow parts;
};
GoalRowWidget addGoalRow(const Widget& parent, int goal, vec2 size, float buttonRoom);

// Five stars "rate.star.N" that work the prompt.
Widget addRatingStars(const Widget& parent, Ref<GUI_RateUs> prompt);

}  // namespace cc
