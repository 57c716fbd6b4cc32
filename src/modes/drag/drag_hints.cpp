// The hints that all but stop a race until the player does as they say.

#include "core/car/car_controller.h"
#include "core/saved_keys.h"
#include "modes/drag_race.h"
#include "modes/finish_line.h"
#include "platform/tween/tween.h"
#include "platform/ui/control.h"
#include "platform/ui/display_list.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr float kHintTimeScale = 0.01f;
constexpr float kTypingSeconds = 0.25f;
constexpr int kLastTaughtGear = 3;

// From the middle of the button, which keeps to its edge of the screen.
struct Pointing {
  vec3 hand;
  float handDegrees;
  vec3 text;
};

const Pointing kAtGearButton{{-105, 0, 0}, 270, {-251, 71, 0}};
const Pointing kAtNosButton{{200, -50, 0}, 75, {200, 71, 0}};

void point(Object& hand, Object& text, const Object& button, const Pointing& pointing) {
  // The first hint comes in the frame that shows the gear button, which no layout has placed yet.
  const DisplayList layout;
  const vec3 middle = hand.parent()->inverseTransformPoint(button.precisePosition());
  hand.setLocalPosition(middle + pointing.hand);
  hand.setLocalEulerAngles({0, 0, pointing.handDegrees});
  text.setLocalPosition(middle + pointing.text);
}

}  // namespace

// A hint that held time with its button out of reach would hold it for good.
bool DragRace::mayHint() const { return RaceStarted == kRacing && !cc::FinishLine::end && !teachingNos; }

void DragRace::showHint(const std::string& words) {
  for (const Ref<Object>& part : {hand->parent(), hand, tutText->object()}) part->setActive(true);
  tween::killAll(tutText);
  const auto type = [this, words](float letters) { tutText->text = words.substr(0, size_t(std::ceil(letters))); };
  tween::value(tutText, 0, float(words.size()), kTypingSeconds, type).ease(Ease::Linear).unscaled();
}

void DragRace::hideHint() {
  Time::setTimeScale(1);
  hand->setActive(false);
  tutText->object()->setActive(false);
  tween::killAll(tutText);
  tutText->text.clear();
}

void DragRace::ChangeGearTutorial() {
  if (!mayHint()) return;
  GearUp->interactable = true;
  if (PlayerCar->currentGear > kLastTaughtGear) return;
  slow = shiftHintHoldsTime = true;
  Time::setTimeScale(kHintTimeScale);
  point(*hand, *tutText->object(), *GearButtons, kAtGearButton);
  showHint("Shift gear now");
}

void DragRace::GearUpOnBoarding() {
  if (!mayHint() || PlayerCar->inTopGear() || PlayerCar->changingGear) return;
  gearUpOnboardingCheck = true;
  shiftHintHoldsTime = PlayerCar->currentGear == 0;
  if (shiftHintHoldsTime) Time::setTimeScale(kHintTimeScale);
  point(*hand, *tutText->object(), *GearButtons, kAtGearButton);
  showHint("Shift gear now");
}

void DragRace::endShiftHint() {
  if (teachingNos || !(slow || gearUpOnboardingCheck)) return;
  slow = shiftHintHoldsTime = false;
  hideHint();
  if (isTutorial) GearUp->interactable = PlayerCar->currentGear >= kLastTaughtGear;
}

void DragRace::NosTutorial() {
  if (!mayHint()) return;
  teachingNos = true;
  Time::setTimeScale(kHintTimeScale);
  GearUp->interactable = false;
  nos->setActive(true);
  point(*hand, *tutText->object(), *nos, kAtNosButton);
  showHint("Press nos");
}

void DragRace::DisableNosTut() {
  if (!std::exchange(teachingNos, false)) return;
  hideHint();
  GearUp->interactable = true;
  saved::nostut.set(saved::kNosHintDone);
}

}  // namespace cc
