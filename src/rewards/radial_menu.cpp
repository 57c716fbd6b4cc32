/*
 * Spins a pointer around a ring of elements in fixed steps and stops it on one drawn at random.
 * StartSpin() only clears the state; the first step draws the winner and the number of turns, and
 * spin() runs until both are met. It then hands over to settle(), which eases the follower into
 * place and schedules the card and the collect flag. The pointed element is the shared result that
 * highlighting, settling and the reward objects all use.
 */
#include "rewards/radial_menu.h"

#include "platform/base/log.h"
#include "platform/scene/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "rewards/lucky_draw.h"

namespace cc {
namespace {

constexpr int kFewestCycles = 3, kMostCycles = 5;
constexpr float kFirstPull = 0.05f, kLaterPull = 0.01f, kCruiseBelowTop = 5;
constexpr float kStepAngle = -40;  // where the follower comes to rest, per element
constexpr float kSettledWithin = 0.5f;
constexpr float kRestingSpeed = 0.1f;
constexpr float kCardDelay = 3, kCollectDelay = 0.5f;

// Brings an angle of either sign into 0 to 360: -30 gives 330. The second fmod is for inputs that
// are already positive, which the added turn would push past 360.
float wrapped(float degrees) { return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f); }

}  // namespace

void KDL_RadialMenu::Awake() {
  const std::string& name = object()->name;
  if (!object()->get<RectTransform>() || !object()->getInParent<Canvas>()) {
    logging::error(
        fmt::format("Radial Menu: Rect Transform for radial menu {} could not be found. Please ensure this "
                    "is an object parented to a canvas.",
                    name));
  }
  if (useSelectionFollower && !selectionFollowerContainer) {
    logging::error(fmt::format(
        "Radial Menu: Selection follower container is unassigned on {}, which has the selection follower enabled.",
        name));
  }
  // An empty ring gets a full circle as its width, which avoids dividing by zero.
  sectorWidth_ = elements.empty() ? 360 : 360.f / float(elements.size());
  for (int index = 0; index < int(elements.size()); ++index) {
    Element& element = elements[index];
    if (!element.object)
      logging::error(fmt::format("Radial Menu: element {} in the radial menu {} is null!", index, name));
    element.center = sectorWidth_ * float(index) + globalOffset;
    element.angleMin = element.center - sectorWidth_ / 2;
    element.angleMax = element.center + sectorWidth_ / 2;
    element.index = index;
  }
}

float KDL_RadialMenu::angleOf(int element) const { return kStepAngle * float(element); }

void KDL_RadialMenu::StartSpin() {
  // spin() takes a remainder by the number of elements, so an empty ring must never start.
  if (elements.empty()) return;
  isSpinning = true;
  drawn_ = turned_ = settling_ = showCollectBtn = false;
  tempVar = 0;
}

void KDL_RadialMenu::FixedUpdate() {
  const float step = Time::fixedStep();
  if (isSpinning) spin(step);
  if (settling_) settle(step);
  highlightPointed();
}

void KDL_RadialMenu::spin(float step) {
  if (!std::exchange(drawn_, true)) {
    selectedCard = Random::range(0, int(elements.size()));
    ringCycles = Random::range(kFewestCycles, kMostCycles + 1);
  }
  tempVar -= 1;
  accelerate(step);
  rawAngle_ = tempVar * motionSpeed;
  // Adding half a sector makes each one reach equally far to both sides of its centre. With nine
  // elements, no offset and a raw angle of -400, 90 + 400 + 20 wraps to 150, and 150 / 40 picks
  // element 3.
  pointed_ = int(wrapped(90 - rawAngle_ - globalOffset + sectorWidth_ / 2) / sectorWidth_) % int(elements.size());
  if (selectionFollowerContainer) selectionFollowerContainer->setLocalEulerAngles({0, 0, rawAngle_ + 270});
  // Both must hold in the same step: the drawn element, and the drawn number of whole turns. At
  // -400 degrees one turn counts as done.
  if (pointed_ != selectedCard || int(std::abs(rawAngle_) / 360) != ringCycles) return;
  isSpinning = false;
  settling_ = true;
  for (const Element& element : elements) {
    if (element.selectedRewardObj) element.selectedRewardObj->setActive(element.index == pointed_);
  }
}

// Speed climbs towards the top until it reaches a third of it, then drifts towards the top less 5.
// turned_ keeps the second phase on even if that target is the lower one: with a top of 6 the
// switch comes at 2 and the target is 1.
void KDL_RadialMenu::accelerate(float step) {
  if (motionSpeed < maxMotionSpeed / 3 && !turned_) {
    motionSpeed += (maxMotionSpeed - motionSpeed) * std::min(1.f, kFirstPull * step);
  } else {
    turned_ = true;
    motionSpeed += (maxMotionSpeed - kCruiseBelowTop - motionSpeed) * std::min(1.f, kLaterPull * step);
  }
}

// The follower eases onto the winning element, and the card and the collect button follow.
void KDL_RadialMenu::settle(float step) {
  // For nine elements without offset this agrees with the spin: element k is centred at a raw
  // angle of 90 - 40k, which puts the follower at 360 - 40k.
  const quat target = fromEuler({0, 0, angleOf(pointed_)});
  if (selectionFollowerContainer) {
    // Each step covers a fraction of what is left, so the target is only approached; the
    // half-degree tolerance is what ends it.
    const quat now = slerp(selectionFollowerContainer->localRotation(), target, step);
    selectionFollowerContainer->setLocalRotation(now);
    if (angleBetween(now, target) > kSettledWithin) return;
  }
  settling_ = false;
  motionSpeed = kRestingSpeed;
  after(kCardDelay, [this] {
    if (luckyDraw) luckyDraw->LuckyDrawCardAnim();
    after(kCollectDelay, [this] { showCollectBtn = true; });
  });
}

void KDL_RadialMenu::highlightPointed() const {
  for (const Element& element : elements) {
    if (element.highlight) element.highlight->setActive(element.index == pointed_);
  }
}

}  // namespace cc
