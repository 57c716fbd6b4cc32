#pragma once

#include "platform/ui/control.h"
#include "platform/ui/scroll_rect.h"

namespace cc {

// Hands each frame's fingers, keys, wheel and typing to the controls.
class TouchRouter {
 public:
  void route(float realSeconds);

  void edit(Ref<TextEntry> entry) { edited_ = entry; }
  Ref<TextEntry> edited() const { return edited_; }
  Ref<Control> hovered() const { return hovered_; }

 private:
  // What one finger or one key is holding.
  struct Grip {
    Ref<Control> control;
    uint32_t timesDisabled = 0;
    Ref<ScrollRect> scroll;
    vec2 start{0};
    bool scrolling = false;
  };

  void dropLostControls();
  void routeTyping();
  void routeKeys();
  void routeMouse();
  void begin(int finger, vec2 pixel);
  void move(Grip& grip, vec2 pixel, vec2 delta, float seconds);
  void end(int finger, vec2 pixel);
  static void press(Grip& grip, Ref<Control> control);
  static void release(Grip& grip, bool asTap);

  std::map<int, Grip> fingers_;
  std::map<Key, Grip> keys_;
  Ref<Control> hovered_;
  Ref<TextEntry> edited_;
};

}  // namespace cc
