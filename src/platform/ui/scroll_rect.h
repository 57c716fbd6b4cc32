#pragma once

#include "platform/ui/rect_transform.h"

namespace cc {

// A window on a larger child, which a finger drags and the wheel turns. A drag lets go of the button it began on.
class ScrollRect : public Mask {
 public:
  Ref<RectTransform> content;
  bool horizontal = false;

  // 0 shows the content's left or top end, 1 its other end.
  float position() const;
  void setPosition(float fraction);
  // Moves as little as shows the whole of that descendant.
  void reveal(Ref<Object> item);

  // The finger's side. Distances are canvas units, positive toward the right or the top.
  void drag(vec2 distance, float seconds);
  void letGo() { held_ = false; }
  bool canScroll() const;

 private:
  void Update() override;
  int axis() const { return horizontal ? 0 : 1; }
  Rect spanOf(Ref<Object> item) const;
  float travel() const;
  float travelled() const;
  void shift(float distance);

  float velocity_ = 0;
  bool held_ = false;
};

}  // namespace cc
