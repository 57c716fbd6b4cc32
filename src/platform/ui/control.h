#pragma once

#include "platform/input/input.h"
#include "platform/scene/event.h"

namespace cc {

// Takes the touches that land in its object's rectangle. Its object's name is its name, "screen.control".
class Control : public Component {
 public:
  bool interactable = true;
  std::vector<Key> keys;  // each presses it like a finger, while a finger could

  Event<> pressed;
  Event<> released;  // also when it is hidden under a finger
  Event<> entered;
  Event<> exited;
};

class Button : public Control {
 public:
  Event<> clicked;
};

class Slider : public Control {
 public:
  float minValue = 0;
  float maxValue = 1;
  Event<float> valueChanged;

  float value() const;
  // Clamps, and raises valueChanged when the value changes.
  void setValue(float value);
};

class TextEntry : public Control {
 public:
  std::string text;
};

}  // namespace cc
