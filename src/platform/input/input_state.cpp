/*
 * Holds the input of the current frame and advances it once per frame. beginFrame() clears what
 * lasts a single frame, applies queued changes until one asks to wait, and then derives the
 * pointer and the keyboard lean from the result. Losing focus is queued too, so it takes its turn
 * after earlier events.
 */
#include "platform/input/input_state.h"

namespace cc {
namespace {

constexpr float kFullLean = 0.5f;  // g
constexpr float kLeanPerSecond = 3;

}  // namespace

void InputState::beginFrame(float realSeconds) {
  // Must come before the queue runs: it ages Began to Stationary and clears pressed keys, which is
  // what the held-back changes wait for.
  forgetLastFrame();
  while (!pending_.empty() && pending_.front()(*this)) pending_.pop_front();
  if (!touches.empty()) pointer = touches.front().position;
  // At 60 frames per second lean moves by 0.05 a frame and reaches 0.5 after ten.
  lean = moveTowards(lean, kFullLean * input::axis("Horizontal"), kLeanPerSecond * realSeconds);
}

void InputState::forgetLastFrame() {
  std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
  for (Touch& touch : touches) touch = {touch.finger, Touch::Phase::Stationary, touch.position, vec2(0)};
  pressedKeys.clear();
  typed.clear();
  wheel = 0;
  cancelled = false;
}

void InputState::focusChanged(bool focused) {
  if (focused) return;
  queue([](InputState& state) {
    // Ended rather than erased, so that the game sees a release; the next frame removes them.
    for (Touch& touch : state.touches) touch.phase = Touch::Phase::Ended;
    state.heldKeys.clear();
    state.pressedKeys.clear();
    state.hover.reset();
    state.cancelled = true;
    return true;
  });
}

// The result is valid only until `touches` gains or loses an element.
Touch* InputState::find(int finger) {
  const auto found = std::ranges::find(touches, finger, &Touch::finger);
  return found == touches.end() ? nullptr : &*found;
}

float InputState::keyAxis(Key less, Key lessToo, Key more, Key moreToo) const {
  const auto either = [&](Key a, Key b) { return float(heldKeys.contains(a) || heldKeys.contains(b)); };
  return either(more, moreToo) - either(less, lessToo);
}

}  // namespace cc
