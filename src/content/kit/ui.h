#pragma once

#include "content/kit/widget.h"

namespace cc {

// An object that is switched on and off, whose first child is the body that slides or scales. It starts switched off.
struct Screen {
  Widget root;
  Widget body;

  operator Ref<Object>() const { return root.object(); }
};

// A framed box with a title, over a backdrop that dims the window and stops touches.
struct Dialog : Screen {
  Widget title;
  Widget buttons;  // the row along the bottom

  Widget button(std::string name, std::string text, Style style = Style::Secondary) const;
  // Wrapped text between the title and the buttons.
  Widget message(std::string text) const;
  // A cross on the top right corner.
  Widget closeButton(std::string name) const;
};

// A canvas, or a part of one, that screens are added to. Later ones are drawn over earlier ones.
class Ui : public Widget {
 public:
  explicit Ui(std::string canvasName, int sortingOrder = 0);
  explicit Ui(Widget within) : Widget(within) {}

  // Clear: the scene shows through and touches pass.
  Screen screen(std::string name) const;
  // Dims what is behind it and stops touches.
  Screen overlay(std::string name) const;
  // Opaque, with a title at the top left that clears the top bar.
  Screen page(std::string name, std::string title = "") const;
  Dialog dialog(std::string name, std::string title, vec2 size = theme::kDialogSize) const;
};

// A line at the foot of the window that fades by itself, over every scene. It replaces the one before it.
void showToast(std::string text, float seconds = 3);

}  // namespace cc
