#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/font.h"

namespace cc {

// The shape of a line of text as a path, in ems from the start of its baseline, with y pointing down.
struct TextOutline {
  struct Step {
    enum class Kind { Move, Line, Curve } kind;
    vec2 end;
    vec2 control1{0};
    vec2 control2{0};
  };

  std::vector<Step> steps;
  float advance = 0;
};

// Any thread may call these.
TextOutline outlineText(std::u32string_view text, Font font);
TextOutline outlineText(std::string_view utf8, Font font);

}  // namespace cc
