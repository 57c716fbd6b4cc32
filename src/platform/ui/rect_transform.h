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
  Rect rectWithin(const Rect& parent) const;
  // The point of the parent's rectangle from which the local position is measured.
  vec2 anchorWithin(const Rect& parent) const;
};

// Lines up its object's active children, whatever their anchors; their local positions are offsets from their places.
class Layout : public Component {
 public:
  int columns = 0;  // 0: one row; 1: one column; more: a grid
  vec2 gap{12};
  vec2 alignment = anchor::kCenter;  // of the block within the rectangle, and of each child within a row or column
  bool fitsWidth = false;            // the rectangle grows and shrinks with the block, as scrolling content does
  bool fitsHeight = false;
  vec2 padding{0};

  // Takes its object's rectangle and answers it, resized where it fits the block.
  Rect arrange(Rect area) const;
};

// Nothing below its object is drawn or touched outside that object's rectangle.
class Mask : public Component {};

// Brings the anchors above and below the object up to date, so that world positions can be read. Drawing and touching
// do so by themselves.
void layOut(Ref<Object> object);

}  // namespace cc
