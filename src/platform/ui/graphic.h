#pragma once

#include "platform/scene/component.h"

namespace cc {

// Something drawn in its object's rectangle while enabled.
class Graphic : public Component {
 public:
  Color color{1};
  bool blocksTouches = false;

  void setAlpha(float alpha) { color.a = alpha; }
};

}  // namespace cc
