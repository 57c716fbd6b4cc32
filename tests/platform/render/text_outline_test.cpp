#include "platform/render/text_outline.h"

#include <gtest/gtest.h>

namespace cc {
namespace {

bool sameShape(const TextOutline& one, const TextOutline& other) {
  return std::ranges::equal(one.steps, other.steps, [](const auto& a, const auto& b) { return a.end == b.end; });
}

// A character that no face has comes out as the same empty box whatever it was, so two that differ must draw apart.
TEST(TextOutline, LettersOfEveryScriptInANameAreDrawnAsThemselves) {
  const struct {
    const char* first;
    const char* second;
  } pairs[] = {{"A", "B"}, {"Ж", "Я"}, {"ש", "ל"}, {"ب", "ت"}, {"測", "試"}, {"さ", "く"}, {"한", "글"}};
  for (const Font font : {Font::Heading, Font::Label}) {
    for (const auto& [first, second] : pairs) {
      const TextOutline one = outlineText(first, font), other = outlineText(second, font);
      EXPECT_GT(one.advance, 0) << first;
      EXPECT_FALSE(sameShape(one, other)) << first << second;
    }
  }
}

}  // namespace
}  // namespace cc
