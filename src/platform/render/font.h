#pragma once

namespace cc {

enum class Font {
  Heading,  // heavy italic, for numbers and headings
  Label,
  Icons,
};

}  // namespace cc
