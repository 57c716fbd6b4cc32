#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace cc {

// Positions are window pixels from the bottom left corner. At a desk the mouse is a finger.
struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };

  int finger;
  Phase phase;
  vec2 position;
  vec2 delta;  // since the last frame
};

enum class Key { Back, Enter, Left, Right, Up, Down, Space, Shift, A, B, C, D, E, H, I, L, N, P, Q, S, W, X, Z };

// What the player is doing in this frame.
namespace input {

const std::vector<Touch>& touches();

// The first finger.
vec2 pointerPosition();
bool pointerPressed();
bool pointerHeld();
bool pointerReleased();

bool keyPressed(Key key);
bool keyHeld(Key key);

// "TouchButton" is held while any finger is down. An unknown name is an error.
bool button(std::string_view name);
// "Horizontal" and "Vertical" from the keys, and "Mouse ScrollWheel".
float axis(std::string_view name);

// In g; x is positive while the device leans to the right. With no sensor the steering keys lean it.
vec3 acceleration();

}  // namespace input
}  // namespace cc
