/*
 * Slides an object from beyond the window's edge to the place it had at Awake, then runs a counter
 * among its children if there is one. OnEnable or a direct call to Animate arms it through actNow.
 * Update then waits for the slide named in playWhenThisEnds, moves the object and calls
 * countThenEnd. endedAnimation becomes true after the count, and that releases a slide waiting on
 * this one.
 */
#include "menu/animation/slide_animation.h"

#include "core/vantor_properties.h"
#include "menu/animation/shared_sound.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "rewards/count_animation.h"

namespace cc {
namespace {

constexpr float kUnitsPerSecond = 5000;
constexpr float kCloseEnough = 0.05f;
const vec2 kOffScreen{1000, 500};  // from the centre of a 16 : 9 window

}  // namespace

void SlideAnimation::Awake() {
  // Has to be read before placeOffScreen moves the object away.
  originalPosition = object()->localPosition();
  placeOffScreen();
}

void SlideAnimation::OnEnable() {
  if (!actWhenEnabled) return;
  placeOffScreen();
  endedAnimation = false;
  Animate();
}

void SlideAnimation::Animate() {
  slidingAudioSource = sharedSound(QJ_VantorProperties::Instance().labelSlideAudioClip, false);
  actNow = true;
}

void SlideAnimation::placeOffScreen() {
  const int axis = slideFrom == SlideFrom::Left || slideFrom == SlideFrom::Right ? 0 : 1;
  const float side = slideFrom == SlideFrom::Right || slideFrom == SlideFrom::Top ? 1 : -1;
  // Half of the canvas's extra size is added: 200 units more width puts the sideways reach at
  // 1100.
  const vec2 reach = kOffScreen + (Canvas::size() - Canvas::kReferenceSize) / 2.f;
  // The distance is measured from the resting place, so the object goes back there and is laid out
  // before position() is read. At x = 300 with a reach of 1000, coming from the right shifts it by
  // 700 and from the left by -1300.
  object()->setLocalPosition(originalPosition);
  layOut(object());
  vec3 place = originalPosition;
  place[axis] += side * reach[axis] - object()->position()[axis];
  object()->setLocalPosition(place);
}

void SlideAnimation::Update() {
  // A slide that acts when enabled stays on, ready for OnEnable to run it again.
  if (endedAnimation && !actWhenEnabled) setEnabled(false);
  if (!actNow || endedAnimation || (playWhenThisEnds && !playWhenThisEnds->endedAnimation)) return;

  const vec3 from = object()->localPosition();
  if (from != originalPosition) {
    const vec3 to = moveTowards(from, originalPosition, kUnitsPerSecond * Time::unscaledDeltaTime());
    const bool arrives = glm::distance(to, originalPosition) <= kCloseEnough;
    // Lands on the exact position, because the test above compares for equality.
    object()->setLocalPosition(arrives ? originalPosition : to);
    // Acts only on a change: play when moving and silent, stop when arrived and still sounding.
    if (playSound && slidingAudioSource && slidingAudioSource->isPlaying() == arrives) {
      arrives ? slidingAudioSource->stop() : slidingAudioSource->play();
    }
    if (!arrives) return;
  }
  countThenEnd();
}

// Runs every frame after arrival until the counter has ended. The actNow test keeps a count under
// way from being started again; with no counter the slide ends at once.
void SlideAnimation::countThenEnd() {
  const Ref<CountAnimation> counter = object()->getInChildren<CountAnimation>();
  if (counter && !counter->actNow) counter->Count();
  endedAnimation = !counter || counter->endedAnimation;
}

}  // namespace cc
