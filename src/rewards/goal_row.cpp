/*
 * Maps a goal's saved state onto one panel row: an open goal shows its progress and what can be
 * done about it, a done one the claim button, a claimed one the stamp.
 */
#include "rewards/goal_row.h"

#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/daily_goals.h"

namespace cc {

void GoalRow::show(int goal) const {
  const Goal& rule = at(todaysGoals(), goal);
  const GoalState state = goalState(goal);
  const bool open = state == GoalState::Open;
  // Clamped, so 7 saved towards a milestone of 5 reads 5/5; a goal without a milestone counts as
  // 0.
  const int progress = rule.isMileStoneAvalible ? std::clamp(rule.savedProgress(), 0, rule.milestone) : 0;

  description->text = rule.objDes;
  mileStone->text = fmt::format("{}/{}", progress, rule.milestone);
  mileStone->object()->setActive(open && rule.isMileStoneAvalible);
  // Once the goal is no longer open the bar is full, whatever progress is saved.
  slider->setFillAmount(open ? float(progress) / float(rule.milestone) : 1);
  for (const Ref<Object>& whileOpen : {reward, skipBtn, goBtn}) {
    if (whileOpen) whileOpen->setActive(open);
  }
  claimBtn->setActive(state == GoalState::Done);
  recievedReward->setActive(state == GoalState::Claimed);
}

void GoalRow::stamp() const {
  constexpr float kFromScale = 30, kSeconds = 0.15f;
  recievedReward->setActive(true);
  recievedReward->setLocalScale(vec3(kFromScale));
  tween::scale(recievedReward, vec3(1), kSeconds).unscaled();
}

}  // namespace cc
