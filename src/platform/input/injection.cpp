/*
 * Turns input events into changes queued on InputState, which applies them in order at the start
 * of a frame. A change that answers false stays at the head of the queue, which keeps a press
 * visible for a frame before its move or release. Positions are flipped to a bottom left origin
 * when queued, with the screen height of that moment.
 */
#include "platform/input/injection.h"

#include "platform/input/input_state.h"
#include "platform/render/screen.h"

namespace cc::input::inject {
namespace {

using Phase = Touch::Phase;

// In a window 720 pixels high, y 20 from the top becomes 700.
vec2 fromBottom(vec2 position) { return {position.x, float(screen::size().y) - position.y}; }

// Queues a change that never has to wait.
void change(std::function<void(InputState&)> apply) {
  inputState().queue([apply = std::move(apply)](InputState& state) {
    apply(state);
    return true;
  });
}

}  // namespace

void fingerDown(int finger, vec2 position) {
  inputState().queue([finger, at = fromBottom(position)](InputState& state) {
    // A finger that comes down again while its ended touch is still listed waits a frame, so the
    // release is seen first. A second press without a release is ignored.
    if (const Touch* same = state.find(finger)) return same->phase != Phase::Ended;
    state.touches.push_back({finger, Phase::Began, at, vec2(0)});
    return true;
  });
}

void fingerMove(int finger, vec2 position) {
  inputState().queue([finger, to = fromBottom(position)](InputState& state) {
    Touch* touch = state.find(finger);
    if (!touch || touch->phase == Phase::Ended) return true;
    // Moving now would overwrite Began before the game saw it. Later moves within one frame add
    // up: x from 10 to 15 and then 18 gives a delta of 8.
    if (touch->phase == Phase::Began) return false;
    *touch = {finger, Phase::Moved, to, touch->delta + to - touch->position};
    return true;
  });
}

void fingerUp(int finger) {
  inputState().queue([finger](InputState& state) {
    Touch* touch = state.find(finger);
    if (touch && touch->phase == Phase::Began) return false;
    if (touch) touch->phase = Phase::Ended;
    return true;
  });
}

void hover(vec2 position) {
  change([at = fromBottom(position)](InputState& state) { state.hover = state.pointer = at; });
}

void wheel(float notches) {
  change([notches](InputState& state) { state.wheel += notches; });
}

void keyDown(Key key) {
  change([key](InputState& state) {
    // Arrows, Space and Shift count as letters here too, so only Back and Enter get through during
    // text editing.
    const bool isLetter = key != Key::Back && key != Key::Enter;
    if (state.editingText && isLetter) return;
    // The insertion fails for a key already held, so keyboard repeats are not new presses.
    if (state.heldKeys.insert(key).second) state.pressedKeys.insert(key);
  });
}

void keyUp(Key key) {
  inputState().queue([key](InputState& state) {
    // The release waits until forgetLastFrame() has cleared the press, so keyHeld() is true for at
    // least one frame.
    if (state.pressedKeys.contains(key)) return false;
    state.heldKeys.erase(key);
    return true;
  });
}

void text(std::string_view typed) {
  change([typed = std::string(typed)](InputState& state) { state.typed += typed; });
}

void acceleration(vec3 reading) {
  change([reading](InputState& state) { state.sensor = reading; });
}

void focus(bool focused) { engine().setFocused(focused); }

}  // namespace cc::input::inject
