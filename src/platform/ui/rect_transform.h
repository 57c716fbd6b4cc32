#pragma once

#include "platform/scene/component.h"

namespace cc {

// Points of a parent's rectangle.
namespace anchor {
inline const vec2 kCenter{0.5f, 0.5f}, kLeft{0, 0.5f}, kRight{1, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};
inline const vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};
}  // namespace anchor

// Gives an object below a Canvas a rectangle. The object's local position is its anchored position: the offset of its
// pivot from its anchor. Its world position is in canvas units, from the centre of the window, y up.
class RectTransform : public Component {
 public:
  vec2 anchorMin{0.5f};
  vec2 anchorMax{0.5f};
  vec2 pivot{0.5f};
  vec2 size{100};  // added to the span between the anchors

  // About the pivot, before scaling.
  Rect rect() const;
};

}  // namespace cc
