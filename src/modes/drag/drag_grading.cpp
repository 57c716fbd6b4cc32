// The grades of the start and the shifts, and the NOS button's looks.

#include "core/car/car_controller.h"
#include "core/car/chassis.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "core/smooth_follow.h"
#include "modes/drag/needle_collider.h"
#include "modes/drag_race.h"
#include "platform/scene/animator.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr float kGradeSeconds = 0.95f;
constexpr float kNosHintSeconds = 5;
constexpr float kNosWorthAHint = 50;
constexpr float kNosWorthAPress = 10;
constexpr float kNosEffectSeconds = 5;

// Restarting both tweens lets a dot that is still flashing begin again from the start.
void flash(Ref<Object> dot) {
  dot->setActive(true);
  tween::restart(dot, "a");
  tween::restart(dot, "b");
}

}  // namespace

// Reads where the needle stands and returns true for a perfect start alone. Perfect and good
// starts are counted for the player; the rest only get their words.
bool DragRace::gradeStart() {
  if (NC->isPerfect()) {
    ++thisPlayer->perfectStart;
    showGrade("PERFECT START");
  } else if (NC->isGood()) {
    ++thisPlayer->goodStart;
    showGrade("GOOD START");
  } else {
    showGrade(NC->CollisionStatus == needleCollider::kAfterLate ? "OVER RPM" : "SLOW START");
  }
  return NC->isPerfect();
}

// Grades a shift by the needle but does not change the gear itself. In top gear there is nothing
// to grade, so it leaves before any count, sound or hint.
void DragRace::ChangeGear() {
  if (PlayerCar->inTopGear()) return;
  if (NC->isPerfect()) {
    ++thisPlayer->perfectShift;
    saved::PerfectShifts.add(1);
    showGrade("PERFECT SHIFT");
    flash(PerfectshiftDot);
  } else if (NC->isGood()) {
    ++thisPlayer->goodShift;
    showGrade("GOOD SHIFT");
    flash(GoodshiftDot);
  } else {
    showGrade(NC->CollisionStatus == needleCollider::kAfterLate ? "LATE SHIFT" : "EARLY SHIFT");
  }
  GearupOuline->setActive(false);
  endShiftHint();
  // The NOS hint follows 0.65 seconds later, and only if it is still due and the car is in gear 1
  // at this moment.
  if (saved::nostut.get() == saved::kNosHintDue && PlayerCar->currentGear == 1) invoke("NosTutorial", 0.65f);
  PlayClipAt(gearShift, sm->object()->position(), 0.65f);
}

void DragRace::showGrade(const char* words) {
  NC->remark->text = words;
  startRoutine(FinishText(kGradeSeconds));
  GearupShifteranim->play("filling");
}

// Clears the words after the delay, sets the needle's started flag, and puts both dots back to
// full alpha and size, whichever of them flashed.
Routine DragRace::FinishText(float seconds) {
  co_await Seconds(seconds);
  NC->remark->text.clear();
  NC->started = true;
  for (const Ref<Object>& dot : {PerfectshiftDot, GoodshiftDot}) {
    dot->get<Image>()->setAlpha(1);
    dot->setLocalScale(vec3(1));
  }
}

void DragRace::offerNos() {
  nos->setActive(true);
  // The conditions are read when the five seconds are over, not now: the hint appears only if more
  // than 50 is left by then and the pressed effect is not showing.
  after(kNosHintSeconds, [this] {
    if (PlayerCar->NoS > kNosWorthAHint && !nosUIpressedeffect->activeSelf()) nosUIeffect->setActive(true);
  });
}

void DragRace::ShowBoostUIEffect() {
  // At 10 or less the press has no effect here. Otherwise the pressed look replaces the hint, and
  // the lock taken below is released by the same delayed call that hides the look, five seconds
  // later.
  if (PlayerCar->NoS <= kNosWorthAPress) return;
  nosUIeffect->setActive(false);
  nosUIpressedeffect->setActive(true);
  chss->Locknosmovement();
  after(kNosEffectSeconds, [this] {
    nosUIpressedeffect->setActive(false);
    chss->UnLocknosmovement();
  });
}

}  // namespace cc
