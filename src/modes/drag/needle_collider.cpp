/*
 * Turns the needle's passage through the zones into lights, prompts and gear shifts. The trigger
 * reports each zone entered, which sets CollisionStatus, and Update notes whether the revolutions
 * are falling. A shift comes either from pressing the button at the right time or from holding it
 * until the needle climbs into green.
 */
#include "modes/drag/needle_collider.h"

#include "core/car/car_controller.h"
#include "core/tags.h"
#include "modes/drag_race.h"
#include "platform/ui/needle_trigger.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr float kRelightSeconds = 0.15f;
constexpr float kMissedShiftSeconds = 2;
constexpr float kMissedShiftRpm = 6500;

}  // namespace

void needleCollider::OnEnable() { listen(get<NeedleTrigger>()->entered, &needleCollider::enterZone); }

void needleCollider::Start() {
  after(1, [this] { getPlayer2(); });
}

void needleCollider::getPlayer2() { v3 = findWithTag(tags::kPlayer)->getInParent<WVB_CarControllerV3>(); }

void needleCollider::Update() {
  if (!v3 || DragRace::RaceStarted != DragRace::kRacing) return;
  // Compares with the last frame and stores the new value in one step. Steady revolutions count as
  // dropping.
  RpmDropping = v3->engineRPM <= std::exchange(Previous, v3->engineRPM);
}

bool needleCollider::mayShift() const { return v3 && !v3->changingGear && !v3->inTopGear(); }

void needleCollider::enterZone(Ref<Object> zone) {
  // The place in kZoneTags gives the zone, so "late" at index 3 becomes 1 + 3, kLate. The tags
  // must keep the order of the enum.
  CollisionStatus = Zone(kBeforeEarly + (std::ranges::find(kZoneTags, zone->tag()) - std::begin(kZoneTags)));
  // Comes before the mayShift test, so the lights also go out when the needle falls back during a
  // shift.
  if (CollisionStatus == kBeforeEarly) return showLights(nullptr);
  if (!mayShift()) return;
  showLights(isPerfect() ? &Perfect : isGood() ? &good : nullptr);
  if (started) prompt();
  if (CollisionStatus == kAfterLate && !dg->isTutorial) watchForMissedShift();
}

void needleCollider::showLights(const Sprite* bar) {
  if (bar) TopBar->sprite = *bar;
  for (const Ref<Object>& light : {TopBar->object(), greenGlow, orangeGlow}) light->setActive(bar != nullptr);
}

void needleCollider::prompt() {
  remark->text = CollisionStatus == kEarly ? "GET READY" : "SHIFT NOW";
  if (!isPerfect()) return;
  GearupOuline->setActive(true);
  if (dg->isTutorial) {
    dg->ChangeGearTutorial();
  } else if (isGearChangeButtonPressed && !RpmDropping) {
    shiftUp();
  }
}

void needleCollider::watchForMissedShift() {
  // The gear is remembered now, so a shift made within the two seconds cancels the hint.
  after(kMissedShiftSeconds, [this, gearNum = v3->currentGear] {
    if (v3->currentGear == gearNum && v3->engineRPM > kMissedShiftRpm) dg->GearUpOnBoarding();
  });
}

void needleCollider::setIschangeGearPressed(bool pressed) {
  isGearChangeButtonPressed = pressed;
  if (!pressed) {
    after(kRelightSeconds, [this] { GearUpButton->setEnabled(true); });
  } else if (mayShift() && (CollisionStatus >= kGreen || dg->waitsForShift())) {
    shiftUp();
  }
}

void needleCollider::shiftUp() {
  // From reverse the car goes to gear 0, its first forward gear, and otherwise one up.
  v3->startRoutine("ChangingGear", v3->direction == -1 ? 0 : v3->currentGear + 1);
  dg->ChangeGear();
  GearUpButton->setEnabled(false);
}

}  // namespace cc
