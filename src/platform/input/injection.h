#pragma once

#include "platform/input/input.h"

// The way in for all input, from the window or from a script. It takes effect at the start of the next frame; a finger
// or key that goes down and up between two frames is still seen held for one.
// Positions here are window pixels from the TOP left corner, as in a picture of the screen.
namespace cc::input::inject {

void fingerDown(int finger, vec2 position);
void fingerMove(int finger, vec2 position);
void fingerUp(int finger);
// Where the mouse rests while no button is down.
void hover(vec2 position);
void wheel(float notches);  // positive: away from the player

void keyDown(Key key);
void keyUp(Key key);
// UTF-8 for the text entry that is being edited; '\b' rubs out one character.
void text(std::string_view typed);

// A sensor reading, in g. From the first one on, the steering keys no longer lean the device.
void acceleration(vec3 reading);
// Losing focus lets go of every finger and key.
void focus(bool focused);

}  // namespace cc::input::inject
