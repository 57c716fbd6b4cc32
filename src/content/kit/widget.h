#pragma once

#include "content/kit/icons.h"
#include "content/kit/sprites.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace cc {

// A handle on one object of a screen, for building it. Builders add a child, centred, and return it; modifiers return
// the widget itself. It converts to its object, or to the first component of any type at or below it:
//   hud->score = panel.number("0").at(anchor::kLeft, {24, 0});   // Ref<Text>
// Units are those of the 1280 x 720 canvas, y UP. See docs/screens.md.
class Widget {
 public:
  Widget() = default;
  explicit Widget(Ref<Object> object) : object_(object) {}

  Ref<Object> object() const { return object_; }
  Object* operator->() const { return object_.operator->(); }

  template <class T>
  Ref<T> get() const {
    return (std::is_same_v<T, Image> ? pictured() : object_)->template getInChildren<T>(Search::IncludeInactive);
  }

  template <class T>
  operator Ref<T>() const {
    if constexpr (std::is_base_of_v<Component, T>) {
      return get<T>();
    } else {
      return object_;
    }
  }

  // A piece of a built widget: "label", "icon", "fill", "value", "selected", "content".
  Widget part(std::string_view name) const;

  // Placing.
  // Puts its own `anchor` point on the parent's, plus the offset. Text lines up with that side.
  Widget at(vec2 anchor, vec2 offset = vec2(0)) const;
  Widget at(float x, float y) const { return at(anchor::kCenter, {x, y}); }
  Widget size(vec2 size) const;
  Widget width(float width) const;
  Widget stretch(vec2 inset = vec2(0)) const;                           // fills the parent
  Widget stretchX(float inset = 0) const;                               // after at(): as wide as the parent
  Widget fill(float left, float right, float bottom, float top) const;  // the parent less these margins
  Widget pivot(vec2 point) const;      // what it scales and turns about; it stays where it is
  Widget turned(float degrees) const;  // anticlockwise

  // Looks.
  Widget named(std::string name) const;
  Widget hidden() const;
  Widget color(Color color) const;
  Widget opacity(float alpha) const;  // of all below it, through a CanvasGroup
  Widget additive() const;
  Widget clipped() const;
  Widget blocking() const;  // stops touches
  Widget align(Text::Align align) const;
  Widget wrap(vec2 box) const;
  Widget shadow() const;
  Widget outline(Color color = theme::kInk) const;

  // Endless motion, in real time, while it is shown.
  Widget spinning(float secondsPerTurn = 14) const;
  Widget pulsing(float scale = 1.06f) const;

  // Controls. A handler ends with its owner.
  template <class Owner, class Method, class... Args>
  Widget onClick(Ref<Owner> owner, Method method, Args... args) const {
    get<Button>()->clicked.subscribe(owner, [=] { std::invoke(method, *owner, args...); });
    return *this;
  }
  Widget onClick(std::function<void()> action) const;
  Widget onHold(std::function<void(bool down)> action) const;
  Widget onChange(std::function<void(float value)> action) const;  // of a slider
  Widget key(Key key) const;
  Widget silent() const;  // no click sound, for a handler that plays its own
  Widget disabled() const;
  Widget withIcon(char32_t glyph) const;  // beside a button's label; after size()
  Widget withIcon(const Sprite& sprite) const;

  // Containers.
  Widget group(std::string name, vec2 size) const;
  Widget group(std::string name) const;  // fills the parent
  // These place their active children themselves and take their size.
  Widget row(float gap = theme::kGap) const;
  Widget column(float gap = theme::kGap) const;
  Widget grid(int columns, vec2 gap = vec2(theme::kGap)) const;
  // A ScrollRect; add the items to its part("content"). 0 columns scroll sideways, others up and down.
  Widget list(std::string name, vec2 size, int columns = 1, float gap = theme::kGap) const;

  // Surfaces and pictures.
  Widget image(const Sprite& sprite, vec2 size) const;
  Widget image(const Sprite& sprite, float side) const { return image(sprite, vec2(side)); }
  Widget panel(vec2 size) const;
  Widget card(vec2 size, Color accent = Color(0)) const;
  Widget banner(std::string text, Color color = theme::kBlue) const;  // a 900 x 110 announcement
  Widget shine(float side, Color color = theme::kGold) const;         // turning rays and a glow, behind a reward

  // Words. They are as wide as they need until width() makes them shrink to fit, or wrap() breaks them.
  Widget heading(std::string text, float size = theme::kHeadingText) const;
  Widget number(std::string text, float size = theme::kNumberText) const { return heading(std::move(text), size); }
  Widget label(std::string text, float size = theme::kLabelText) const;
  Widget caption(std::string text, Color color = theme::kCyan) const;  // small
  Widget icon(char32_t glyph, float size = 28) const;
  Widget tag(std::string text, Style style = Style::Primary, vec2 size = {64, 32}) const;
  Widget badge(std::string text = "!") const;                                    // a red dot on the top right corner
  Widget chip(const Sprite& emblem, std::string text, float width = 170) const;  // a wallet or a price

  // Buttons. Names are "screen.control".
  Widget button(std::string name, std::string text, Style style = Style::Secondary) const;
  Widget mainButton(std::string name, std::string text) const;            // large and gold
  Widget tile(std::string name, char32_t glyph, std::string text) const;  // has a hidden part("selected")
  Widget roundButton(std::string name, char32_t glyph, float diameter = theme::kSmallestControl) const;
  Widget cardButton(std::string name, vec2 size, Color accent = Color(0)) const;  // has a hidden part("selected")
  Widget swatch(std::string name, Color color) const;                             // has a hidden part("selected")
  Widget tab(std::string name, std::string text) const;                           // has a hidden part("selected")
  Widget hotspot(std::string name, vec2 size) const;                              // a button with no looks of its own
  // A Control that acts while held and lights up: onHold().
  Widget drivingButton(std::string name, char32_t glyph, std::string text = "", Color accent = theme::kWhite,
                       float diameter = theme::kDrivingButton) const;

  struct Option {
    std::string name;
    std::string text;
  };
  // A row of tabs of which one is selected; select() shows another without calling `chosen`.
  Widget choice(const std::vector<Option>& options, std::function<void(int index)> chosen,
                float optionWidth = 150) const;
  Widget select(int index) const;

  // Values.
  Widget slider(std::string name, float width, float least = 0, float most = 1) const;
  Widget textEntry(std::string name, std::string placeholder, float width = 420) const;
  // Both convert to the Image whose fill amount shows the value.
  Widget bar(vec2 size, Color from = theme::kBlue, Color to = theme::kCyan, int segments = 1) const;
  Widget gauge(float diameter, Color color = theme::kCyan, float thickness = 8, float sweepDegrees = 270) const;
  // Makes a bar or a gauge a read-only Slider as well.
  Widget ranged(float least, float most) const;

 private:
  Ref<RectTransform> rect() const;
  // Where its image is looked for: a bar's is its fill, not its track.
  Ref<Object> pictured() const;

  Ref<Object> object_;
};

}  // namespace cc
