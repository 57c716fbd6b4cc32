/*
 * Answers the game's questions about input by reading InputState, without changing it. The
 * pressed, held and released queries look only at the first touch in the list, whereas button()
 * considers all of them.
 */
#include "platform/input/input_state.h"

namespace cc::input {
namespace {

constexpr float kWheelAxisPerNotch = 0.1f;

bool firstFingerIs(Touch::Phase phase) { return !touches().empty() && touches().front().phase == phase; }

}  // namespace

const std::vector<Touch>& touches() { return inputState().touches; }

// Keeps the last position after the finger has gone.
vec2 pointerPosition() { return inputState().pointer; }
bool pointerPressed() { return firstFingerIs(Touch::Phase::Began); }
// True from the frame of the press on, but false in the frame of the release, when
// pointerReleased() is true instead.
bool pointerHeld() { return !touches().empty() && !pointerReleased(); }
bool pointerReleased() { return firstFingerIs(Touch::Phase::Ended); }

bool keyPressed(Key key) { return inputState().pressedKeys.contains(key); }
bool keyHeld(Key key) { return inputState().heldKeys.contains(key); }

bool button(std::string_view name) {
  if (name != "TouchButton") throw GameError(fmt::format("there is no input button \"{}\"", name));
  return std::ranges::any_of(touches(), [](const Touch& touch) { return touch.phase != Touch::Phase::Ended; });
}

float axis(std::string_view name) {
  const InputState& state = inputState();
  // Opposite keys held together cancel out to 0.
  if (name == "Horizontal") return state.keyAxis(Key::Left, Key::A, Key::Right, Key::D);
  if (name == "Vertical") return state.keyAxis(Key::Down, Key::S, Key::Up, Key::W);
  if (name == "Mouse ScrollWheel") return state.wheel * kWheelAxisPerNotch;
  throw GameError(fmt::format("there is no input axis \"{}\"", name));
}

vec3 acceleration() {
  const InputState& state = inputState();
  // Without a sensor, gravity is a vector of length 1 tilted by the lean: 0.5 gives a y of about
  // -0.87. The root needs a lean within -1..1.
  return state.sensor.value_or(vec3(state.lean, -std::sqrt(1 - state.lean * state.lean), 0));
}

}  // namespace cc::input
