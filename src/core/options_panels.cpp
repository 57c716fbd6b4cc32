// The small panels of QJ_OptionsHandler that answer a pick-up or a daily goal.

#include "core/options_handler.h"
#include "core/saved_keys.h"
#include "platform/scene/animator.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "world/timed_spawner.h"

namespace cc {
namespace {

constexpr float kNextWordSeconds = 2;
constexpr float kFireWheelSeconds = 0.5f;
constexpr float kToastEntryX = 1200;
const vec3 kToastExit{2400, -20, 0};

void popUp(Ref<Object> panel) {
  panel->setActive(true);
  panel->get<Animator>()->play("WordHuntPanel");
}

}  // namespace

void QJ_OptionsHandler::OnSurprisePicked(Ref<Object> /*met*/, int kind) {
  popUp(SurpriseShow);
  // kind counts from 1, so kind 1 shows sprite 0. A kind outside the list still pops the panel up,
  // with the sprite it had before.
  if (kind >= 1 && kind <= int(SurpiseItemsSprites.size())) surpriseImage->sprite = SurpiseItemsSprites[kind - 1];
}

void QJ_OptionsHandler::OnWordHuntPicked() {
  const float letters = float(SpawnPickUps2::CompleteWord->size());
  const float missing = float(saved::CurrentWord.get().size());
  // An empty word would make the fill below divide by zero. CurrentWord holds the letters still to
  // find: with 2 left of 5 the fill is (5 - 2) / 5 = 0.6, unless saved::last is 1, which fills it
  // outright.
  if (letters == 0) return;
  WordFullImage->setFillAmount(saved::last.get() == 1 ? 1 : (letters - missing) / letters);
  popUp(WordParentObject);
  if (missing == 1) startRoutine(WordSettingForStart());
}

Routine QJ_OptionsHandler::WordSettingForStart() {
  co_await Seconds(kNextWordSeconds);
  // Read after the wait, so a word number that changes during those two seconds is the one shown.
  // A number past the last sprite hides both images.
  const int word = saved::WordNo.get(1);
  const bool known = word >= 1 && word <= int(WordFullSprites.size());
  WordFullImage->setEnabled(known);
  WordEmptyImage->setEnabled(known);
  if (!known) co_return;
  WordFullImage->sprite = WordFullSprites[word - 1];
  WordEmptyImage->sprite = at(WordEmptySprites, word - 1);
}

void QJ_OptionsHandler::OnSeasonHuntPicked() {
  popUp(SeasonParentObject);
  seasonCountText->text = fmt::format("{}/5", saved::SeasonHunt.get());
}

void QJ_OptionsHandler::OnFireBoostPicked() {
  if (saved::FireBoost.get() != 0) return;
  // Saved before the cut scene starts, so a further pick-up returns at the check above and opens
  // no second one.
  saved::FireBoost.set(1);
  startRoutine(FireWheelCutScene());
}

Routine QJ_OptionsHandler::FireWheelCutScene() {
  FireWheelBool = true;
  // Real seconds pass even while the time scale is slowed or zero.
  co_await RealSeconds(kFireWheelSeconds);
  FireWheelPanel->setActive(true);
}

void QJ_OptionsHandler::CompleteCutScene() { startRoutine(FireWheelEndScene()); }

Routine QJ_OptionsHandler::FireWheelEndScene() {
  co_await RealSeconds(kFireWheelSeconds);
  FireWheelPanel->setActive(false);
  // The exchange lets one closing end the slow motion once; a repeated CompleteCutScene finds the
  // flag already down.
  if (std::exchange(FireWheelBool, false)) endSlowMotion();
}

// A goal reached while the last one's toast is still up starts it afresh.
void QJ_OptionsHandler::DailyGoalAnim(int goal) {
  // The old routine has to go first, or its last step would hide the new toast. Killing the tweens
  // keeps an old exit from dragging the text away, and the resets below undo its fade to 0 and its
  // growth to 5.
  stopRoutine(toastRoutine);
  tween::killAll(objectiveShowTxt);
  tween::killAll(goalText);
  if (describeGoal) goalText->text = describeGoal(goal);
  goalText->setAlpha(1);
  goalPlate->setActive(true);
  goalTick->setActive(false);
  objectiveShowTxt->setLocalScale(vec3(1));
  objectiveShowTxt->setLocalPosition({kToastEntryX, kToastExit.y, 0});
  objectiveShowTxt->setActive(true);
  toastRoutine = startRoutine(ShowGoalToast());
}

Routine QJ_OptionsHandler::ShowGoalToast() {
  tween::moveLocal(objectiveShowTxt, tween::kX, kToastRestX, 0.5f);
  co_await Seconds(0.5f);
  goalTick->setActive(true);
  tween::punchScale(goalTick, vec3(1), 1, 5, 0);
  co_await Seconds(1.5f);

  tween::moveLocal(objectiveShowTxt, kToastExit, 2);
  tween::scale(objectiveShowTxt, vec3(5), 2);
  tween::fade(goalText, 0, 1);
  goalPlate->setActive(false);
  goalTick->setActive(false);
  // As long as the move and the scaling, so the toast is hidden only when both are done.
  co_await Seconds(2);
  objectiveShowTxt->setActive(false);
}

}  // namespace cc
