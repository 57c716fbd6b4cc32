/*
 * Shows a row of pages and moves between them by swipe or by button. Update first looks for a tap
 * that confirms a button's request, then eases the row towards the page in focus, lets a swipe
 * override that position, and finally places the pages. Both ways of turning end in turnTo, which
 * sets the focus and restarts the ease. lastScreenPosition is the base from which eases and drags
 * are measured.
 */
#include "menu/animation/scroll_view.h"

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace cc {
namespace {

constexpr float kEaseSeconds = 0.333f;
constexpr float kEaseRate = 3;
constexpr int kTapPercent = 5;  // of the window's height
constexpr float kSwipeBandBottom = 0.12f;
constexpr float kSwipeBandTop = 0.8f;
constexpr float kAsideScale = 0.9f;
constexpr float kAsideAlpha = 0.5f;
constexpr float kScaleRate = 5;

}  // namespace

void ScrollView::Start() { wide = cartoonWindow->rect().size().x; }

// Only notes the request. Update acts on it once watchForTap has also accepted the touch,
// whichever of the two comes first.
void ScrollView::GoToDesiredPos(int pos) {
  desiredPos = pos;
  btnClicked = true;
}

void ScrollView::Update() {
  watchForTap();
  if (btnClicked && isTapped) {
    btnClicked = isTapped = false;
    turnTo(desiredPos);
  }
  lerpTimer += Time::deltaTime();
  // Page 2 with a pitch of 830 rests at -1660. The base moves along with the row, so a swipe that
  // begins during the ease drags from where the row is by then.
  if (lerpTimer < kEaseSeconds) {
    screenPosition = lastScreenPosition =
        approach(lastScreenPosition, -pitch() * float(counter), lerpTimer * kEaseRate);
  }
  followSwipe();
  placePages();
}

void ScrollView::watchForTap() {
  if (input::touches().size() != 1) return;
  const Touch& touch = input::touches().front();
  if (touch.phase == Touch::Phase::Began) {
    fp = touch.position;
    // A new touch drops a request that its predecessor left unconfirmed.
    isTapped = btnClicked = false;
  }
  if (touch.phase != Touch::Phase::Ended) return;
  const vec2 moved = glm::abs(touch.position - fp);
  // On a window 1080 pixels high, a touch that moves at most 54 pixels on either axis is a tap.
  isTapped = std::max(moved.x, moved.y) <= float(screen::size().y * kTapPercent / 100);
}

void ScrollView::followSwipe() {
  const vec2 pointer = input::pointerPosition();
  const float height = pointer.y / float(screen::size().y);
  if (input::pointerPressed() && height > kSwipeBandBottom && height < kSwipeBandTop) {
    canSwipe = true;
    mousePositionStartX = pointer.x;
  }
  if (!canSwipe) return;
  dragAmount = pointer.x - mousePositionStartX;
  screenPosition = lastScreenPosition + dragAmount;
  // Turns while the finger is still down. turnTo clears canSwipe, so one press turns one page at
  // most; a shorter drag eases back on release.
  if (std::abs(dragAmount) > swipeThrustHold) {
    turnTo(counter + (dragAmount < 0 ? 1 : -1));
  } else if (!input::pointerHeld()) {
    turnTo(counter);
  }
}

void ScrollView::turnTo(int page) {
  // Taking the maximum last gives 0, not -1, when there are no pages.
  counter = std::max(0, std::min(page, int(introImages.size()) - 1));
  canSwipe = false;
  lastScreenPosition = screenPosition;
  lerpTimer = 0;
  if (turned) turned(counter);
}

void ScrollView::placePages() {
  for (int index = 0; const Ref<RectTransform>& rect : introImages) {
    const Ref<Object> page = rect->object();
    const bool focused = index == counter;
    // The index is stepped here, so `focused` has to be worked out before this line.
    page->setLocalPosition({screenPosition + pitch() * float(index++), page->localPosition().y, 0});
    page->setLocalScale(approach(page->localScale(), vec3(focused ? 1 : kAsideScale), kScaleRate * Time::deltaTime()));
    page->get<Image>()->setAlpha(focused ? 1 : kAsideAlpha);
  }
}

}  // namespace cc
