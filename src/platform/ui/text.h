#pragma once

#include "platform/render/font.h"
#include "platform/ui/graphic.h"

namespace cc {

// Plain UTF-8, never markup; '\n' breaks the line. A rectangle of no width sets no limit. Wrapped text shrinks when
// it is too tall.
class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  enum class Overflow { Shrink, Wrap, Cut, CutStart };  // CutStart keeps the end, as a field that is typed into

  std::string text;
  Font font = Font::Label;
  float size = 20;
  Align align = Align::Center;
  Overflow overflow = Overflow::Shrink;
  bool fromTop = false;  // false: centred between top and bottom
  bool shadow = false;
  Color outline{0};  // transparent: none

  // The alignment that suits text at an anchor.
  static Align alignedAt(vec2 anchor) { return Align(std::lround(clamp01(anchor.x) * 2)); }
};

}  // namespace cc
