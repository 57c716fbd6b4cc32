#pragma once

#include "platform/ui/text.h"

namespace cc {

// In ems from the start of the baseline, y down.
struct GlyphMetrics {
  float advance = 0;
  Rect ink;
};

const GlyphMetrics& metricsOf(char32_t character, Font font);

// A text broken into lines and fitted to a rectangle, in that rectangle's space.
struct TextLayout {
  struct Line {
    std::u32string characters;
    vec2 start{0};  // of the baseline
    float width = 0;
  };

  float size = 0;
  std::vector<Line> lines;  // at least one

  TextLayout(const Text& text, const Rect& rect);
  Rect bounds() const;
};

}  // namespace cc
