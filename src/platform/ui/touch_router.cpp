/*
 * Turns the frame's touches, keys, typed text and mouse position into presses, drags, releases and
 * taps on controls. A Grip records what one finger or one key holds, and press and release count
 * the grips on a control, so that several can share it while it goes down once and up once. Each
 * frame first lets go of controls that were lost, then handles the touches, then typing, keys and
 * the mouse. Whatever lies under a point is looked up in a newly built display list.
 */
#include "platform/ui/touch_router.h"

#include "platform/input/input_state.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/display_list.h"

namespace cc {
namespace {

constexpr float kDragThreshold = 10;  // canvas units

// Flips y: on a screen 1080 pixels high, a touch at y 1000 becomes 80.
vec2 fromTop(vec2 position) { return {position.x, float(screen::size().y) - position.y}; }

Control* usableControl(const DisplayItem* item) {
  return item && item->isControl && item->interactable && item->control->interactable ? item->control : nullptr;
}

bool answersTo(const Control& control, Key key) { return std::ranges::count(control.keys, key) > 0; }

// Scans the live controls first, so that a display list is built only when some control lists the
// key. The list is then walked from its end, and the first item that can be pressed wins.
Ref<Control> topmostAnswering(Key key) {
  const auto answers = [key](const Control* control) { return answersTo(*control, key); };
  if (std::ranges::none_of(LiveList<Control>::items, answers)) return {};
  const DisplayList list;
  for (auto item = list.items().rbegin(); item != list.items().rend(); ++item) {
    if (item->isControl && answers(item->control) && list.canPress(*item)) return item->control;
  }
  return {};
}

}  // namespace

void TouchRouter::route(float realSeconds) {
  dropLostControls();
  // The loop runs over a copy, because handlers called inside it could change the list of touches.
  for (const Touch& touch : std::vector(input::touches())) {
    const vec2 pixel = fromTop(touch.position);
    if (touch.phase == Touch::Phase::Began) begin(touch.finger, pixel);
    // A touch that began over no item has no grip and is passed over.
    if (const auto grip = fingers_.find(touch.finger); grip != fingers_.end()) {
      move(grip->second, pixel, touch.delta, realSeconds);
    }
    if (touch.phase == Touch::Phase::Ended) end(touch.finger, pixel);
  }
  routeTyping();
  routeKeys();
  routeMouse();
}

void TouchRouter::dropLostControls() {
  const auto check = [](Grip& grip) {
    const Ref<Control> control = grip.control;
    // The count of disablings also catches a control that was switched off and on again since the
    // press, which looks usable now. Such a grip ends without a tap.
    if (control && (!control->interactable || control->timesDisabled() != grip.timesDisabled)) release(grip, false);
  };
  for (auto& [finger, grip] : fingers_) check(grip);
  for (auto& [key, grip] : keys_) check(grip);
}

void TouchRouter::routeTyping() {
  InputState& state = inputState();
  if (edited_ && !(edited_->isActiveAndEnabled() && edited_->interactable)) edited_ = {};
  if (edited_ && !state.typed.empty()) edited_->type(state.typed);
  if (input::keyPressed(Key::Enter)) edited_ = {};
  state.editingText = bool(edited_);
}

void TouchRouter::routeKeys() {
  const InputState& state = inputState();
  for (auto& [key, grip] : keys_) {
    // A key that is held and also newly pressed went up and down since the last frame. Its old
    // grip is released first, so that the loop below can press again.
    if (!input::keyHeld(key) || input::keyPressed(key)) release(grip, !state.cancelled);
  }
  for (const Key key : state.heldKeys) {
    if (keys_[key].control) continue;
    const Ref<Control> control = topmostAnswering(key);
    // A key that was already down presses only a control that acts while held, so a control
    // appearing under a held key is not set off by it.
    if (control && (input::keyPressed(key) || control->actsWhileHeld())) press(keys_[key], control);
  }
}

void TouchRouter::routeMouse() {
  const InputState& state = inputState();
  Ref<Control> under;
  if (state.hover) {
    const DisplayList list;
    const DisplayItem* item = list.hit(fromTop(*state.hover));
    under = usableControl(item);
    if (item && item->scroll && state.wheel != 0) item->scroll->turnWheel(state.wheel);
  }
  if (under == hovered_) return;
  if (const Ref<Control> left = std::exchange(hovered_, under)) left->exited.raise();
  if (under) under->entered.raise();
}

void TouchRouter::begin(int finger, vec2 pixel) {
  const DisplayList list;
  const DisplayItem* item = list.hit(pixel);
  Control* control = usableControl(item);
  // A touch anywhere but on the edited entry ends the editing, even one that hits nothing.
  if (control != edited_.get()) edited_ = {};
  if (!item) return;

  Grip& grip = fingers_[finger] = {.start = pixel};
  // A slider keeps the finger for itself, so dragging it does not scroll the area around it.
  if (item->scroll && item->scroll->canScroll() && !dynamic_cast<Slider*>(control)) {
    grip.scroll = item->scroll;
    grip.scroll->grab();
  }
  if (control) press(grip, control);
}

void TouchRouter::move(Grip& grip, vec2 pixel, vec2 delta, float seconds) {
  // At 2 pixels per unit the finger must travel more than 20 pixels. From then on it scrolls, even
  // if it comes back, and the control is let go without a tap.
  if (grip.scroll && glm::distance(pixel, grip.start) > kDragThreshold * Canvas::pixelsPerUnit()) {
    grip.scrolling = true;
    release(grip, false);
  }
  if (grip.scroll && grip.scrolling) grip.scroll->drag(delta / Canvas::pixelsPerUnit(), seconds);
  if (!grip.control) return;
  const Placement placement = Placement::of(*grip.control->object());
  if (!placement.isFlat()) grip.control->draggedTo(placement.toLocal(pixel));
}

void TouchRouter::end(int finger, vec2 pixel) {
  // Copied and erased before any handler runs. For a finger without a grip the lookup makes an
  // empty one, and nothing further happens.
  Grip grip = fingers_[finger];
  fingers_.erase(finger);
  if (grip.scroll) grip.scroll->letGo();
  if (!grip.control) return;
  const bool liftedOnIt = usableControl(DisplayList().hit(pixel)) == grip.control.get();
  release(grip, liftedOnIt && !inputState().cancelled);
}

void TouchRouter::press(Grip& grip, Ref<Control> control) {
  grip.control = control;
  grip.timesDisabled = control->timesDisabled();
  // Only the first holder raises the event; later fingers or keys just add to the count.
  if (++control->holders_ == 1) control->pressed.raise();
}

// Empties the grip first, so a second release of it does nothing. With two fingers on one control,
// lifting the first takes the count from 2 to 1 and returns; only the last one can tap.
void TouchRouter::release(Grip& grip, bool asTap) {
  const Ref<Control> control = std::exchange(grip.control, {});
  if (!control || --control->holders_ > 0) return;
  // Another finger's click in this same frame may just have hidden it.
  const bool stillThere = control->isActiveAndEnabled() && control->interactable;
  // The check above comes before this event, so a handler that hides the control here does not
  // cancel its tap.
  control->released.raise();
  if (asTap && stillThere) control->tapped();
}

}  // namespace cc
