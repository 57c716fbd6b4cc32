#pragma once

#include <optional>

#include "platform/scene/component.h"

// What is on screen, for scripts and tests. Rectangles and points are window pixels from the top left corner.
namespace cc::inspection {

struct ControlInfo {
  std::string name;
  std::string label;  // its texts, joined by blanks
  bool enabled;
  bool reachable;  // a finger could press it where it is now
  Rect rect;
};

struct TextInfo {
  std::string name;
  std::string text;
  Rect rect;
};

// In drawing order. Neither lists what is clipped away, transparent or behind an opaque page; icons are not texts.
std::vector<ControlInfo> controls();
std::vector<TextInfo> texts();

struct Aim {
  std::optional<vec2> point;  // where a finger presses the control
  std::string problem;        // without a point: "hidden", "off screen", "not interactable" or "covered by ..."
};

// Scrolls the control of that name into view, then hit-tests its centre. Of several, one that can be pressed.
Aim aimAt(std::string_view controlName);

}  // namespace cc::inspection
