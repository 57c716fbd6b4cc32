#pragma once

#include "platform/scene/component.h"

namespace cc {

class Control;
class Graphic;
class ScrollRect;

// From an object's own space to window pixels, which count from the top left corner.
struct Placement {
  glm::mat2 axes{1};
  vec2 origin{0};

  vec2 operator()(vec2 point) const { return origin + axes * point; }
  Rect boundsOf(const Rect& rect) const;
  // Only for a placement that is not flat.
  vec2 toLocal(vec2 pixel) const { return glm::inverse(axes) * (pixel - origin); }
  bool isFlat() const { return std::abs(glm::determinant(axes)) < 1e-6f; }
  // Neither turned nor scaled, so that a picture can land on whole pixels.
  bool isPlain(float pixelsPerUnit) const;

  static Placement of(const Object& object);
};

Rect intersection(const Rect& a, const Rect& b);
inline bool isEmpty(const Rect& rect) { return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y; }

// One object of a canvas that shows something or takes touches. Its pointers hold until game code next runs.
struct DisplayItem {
  Object* object = nullptr;
  Rect rect;
  Placement placement;
  Rect clip;  // pixels
  Color tint{1};
  bool interactable = true;
  bool touchable = true;
  Graphic* graphic = nullptr;
  Control* control = nullptr;    // on it or above it
  ScrollRect* scroll = nullptr;  // on it or above it
  bool isControl = false;
  bool stopsTouches = false;

  Rect visibleBounds() const { return intersection(placement.boundsOf(rect), clip); }
};

// Lays out every canvas and lists what is on it in drawing order, from the last opaque page on.
class DisplayList {
 public:
  enum class Purpose { Touching, Drawing };  // only drawing sinks and tints controls by their state

  explicit DisplayList(Purpose purpose = Purpose::Touching, const Control* hovered = nullptr);

  const std::vector<DisplayItem>& items() const { return items_; }
  bool hidesScene() const { return hidesScene_; }

  // The topmost item that stops a touch there.
  const DisplayItem* hit(vec2 pixel) const;
  const DisplayItem* itemOf(const Control& control) const;
  // Whether a finger on the centre of that item presses its control.
  bool canPress(const DisplayItem& item) const;
  static vec2 centerOf(const DisplayItem& item) { return item.placement(item.rect.center()); }

 private:
  struct Parts;

  void visit(Object& object, DisplayItem item, Placement sinking, bool arranged);
  void showState(DisplayItem& item, Placement& sinking) const;
  void add(const DisplayItem& item);

  Purpose purpose_;
  const Control* hovered_;
  Placement fromCanvas_;
  Rect window_;
  std::vector<DisplayItem> items_;
  bool hidesScene_ = false;
};

}  // namespace cc
