#pragma once

#include "content/kit/ui.h"
#include "platform/input/injection.h"
#include "platform/ui/inspection.h"
#include "support/engine_test.h"

namespace cc {

// A bare engine with one canvas in a 1280 x 720 window. Points are pixels from the top left corner.
class CanvasTest : public EngineTest {
 protected:
  static inline const vec2 kMiddle{640, 360};

  void down(vec2 point, int finger = 0) {
    input::inject::fingerDown(finger, point);
    runFrames();
  }

  void up(int finger = 0) {
    input::inject::fingerUp(finger);
    runFrames();
  }

  void tap(vec2 point) {
    down(point);
    up();
  }

  void drag(vec2 from, vec2 to) {
    constexpr int kSteps = 8;
    down(from);
    for (int step = 1; step <= kSteps; ++step) {
      input::inject::fingerMove(0, glm::mix(from, to, float(step) / kSteps));
      runFrames();
    }
    up();
  }

  void strike(Key key) {
    input::inject::keyDown(key);
    input::inject::keyUp(key);
    runFrames(2);
  }

  // Adds a component that wakes after `author` has set its fields.
  template <class T, class Author>
  static Ref<T> authored(Ref<Object> object, Author author) {
    Ref<T> component;
    assemble([&] { author(*(component = object->add<T>())); });
    return component;
  }

  Ui ui{"Canvas"};
};

}  // namespace cc
