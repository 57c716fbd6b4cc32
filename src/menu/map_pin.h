#pragma once

#include "platform/scene/component.h"

namespace cc {

// Keeps its widget over a point of the 3D scene as the shown camera sees it, shrinking it with the distance, and hides
// it while the point is behind the camera or outside `lowest` to `highest` (0..1 of the window's height).
class MapPin : public Component {
 public:
  Ref<Object> point;
  Ref<Object> shown;            // a child that holds the looks and the buttons
  float referenceDistance = 1;  // at which it has its own size
  float lowest = 0;
  float highest = 1;

 private:
  void LateUpdate() override;
};

}  // namespace cc
