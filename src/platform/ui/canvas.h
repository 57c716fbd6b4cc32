#pragma once

#include "platform/scene/component.h"

namespace cc {

// The root of an interface: at least 1280 x 720 units, growing along one side to fill the window. Its descendants
// are drawn in hierarchy order while it is enabled.
class Canvas : public Component {
 public:
  static inline const vec2 kReferenceSize{1280, 720};

  // The window in canvas units, and the window pixels that one unit covers.
  static vec2 size();
  static float pixelsPerUnit();

  int sortingOrder = 0;  // higher canvases are drawn later and touched first

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Fades, or locks, everything at and below its object.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksTouches = true;
};

}  // namespace cc
