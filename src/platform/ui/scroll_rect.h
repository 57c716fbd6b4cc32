#pragma once

#include "platform/ui/rect_transform.h"

namespace cc {

// A window on a larger child, which a finger drags and the wheel turns. A drag lets go of the button it began on.
class ScrollRect : public Mask {
 public:
  Ref<RectTransform> content;  // anchored by its left or top edge to the same edge
  Ref<RectTransform> thumb;    // optional; its anchors span the share that is in view
  bool horizontal = false;

  // 0 shows the content's left or top end, 1 its other end.
  float position() const;
  void setPosition(float fraction);
  // Moves as little as shows the whole of that descendant.
  void reveal(Ref<Object> item);

  // The finger's side. Distances are canvas units, positive toward the right or the top.
  void grab();
  void turnWheel(float notches);
  void drag(vec2 distance, float seconds);
  void letGo() { held_ = false; }
  bool canScroll() const { return travel() > 0; }

 private:
  void Start() override { layOut(object()); }
  void Update() override;
  int axis() const { return horizontal ? 0 : 1; }
  float forward() const { return horizontal ? -1 : 1; }  // the way the content moves to show its far end
  float travel() const;
  float travelled() const;
  void setTravelled(float distance);
  void placeThumb() const;

  float velocity_ = 0;
  bool held_ = false;
};

}  // namespace cc
