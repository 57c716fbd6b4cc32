#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/input/input.h"
#include "platform/scene/event.h"
#include "platform/ui/sprite.h"

namespace cc {

class Image;
class Text;
class RectTransform;

// Takes the touches that land in its object's rectangle. Its object's name is its name, "screen.control".
// What lies at and below its object is drawn sunk while held, bright while hovered and dim while not interactable.
class Control : public Component {
 public:
  bool interactable = true;
  std::vector<Key> keys;  // each presses it like a finger, while a finger could

  bool showsState = true;
  Sprite pressedSprite;  // when set, these two stand in for the sprite of its object's image
  Sprite disabledSprite;

  Event<> pressed;
  Event<> released;  // also when it is hidden under a finger
  Event<> entered;
  Event<> exited;

  bool isHeld() const { return holders_ > 0; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class TouchRouter;

  // The point is in the object's own space.
  virtual void draggedTo(vec2 /*point*/) {}
  virtual void tapped() {}
  // A control that acts while held is also pressed by a key that was down before it appeared.
  virtual bool actsWhileHeld() const { return true; }

  int holders_ = 0;
};

class Button : public Control {
 public:
  Event<> clicked;
  AudioClip clickSound;

 private:
  void tapped() override;
  bool actsWhileHeld() const override { return false; }
};

class Slider : public Control {
 public:
  float minValue = 0;
  float maxValue = 1;
  Event<float> valueChanged;
  bool readOnly = false;    // a gauge: no finger reaches it
  Ref<Image> fill;          // optional; its fill amount follows the value
  Ref<RectTransform> knob;  // optional; its anchor follows the value

  float value() const;
  // Clamps, and raises valueChanged when the value changes.
  void setValue(float value);
  // Moves the fill and the knob to the value; the canvas calls it before drawing.
  void showValue() const;

 private:
  void draggedTo(vec2 point) override;

  float value_ = 0;
};

// One line of text, edited from a tap on it until Enter or a touch elsewhere.
class TextEntry : public Control {
 public:
  std::string text;
  int characterLimit = 16;
  Ref<Text> display;
  Ref<Text> placeholder;  // optional; shown while there is no text
  bool editsWhenShown = false;
  Event<> changed;

  void type(std::string_view typed);
  // Copies the text to the display; the canvas calls it before drawing.
  void showText() const;

 private:
  void OnEnable() override;
  void tapped() override;
};

}  // namespace cc
