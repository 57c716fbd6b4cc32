#pragma once

#include "platform/render/font.h"
#include "platform/ui/graphic.h"

namespace cc {

// Plain UTF-8, never markup.
class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  enum class Overflow { Shrink, Wrap, Cut };

  std::string text;
  Font font = Font::Label;
  float size = 20;
  Align align = Align::Center;
  Overflow overflow = Overflow::Shrink;
};

}  // namespace cc
