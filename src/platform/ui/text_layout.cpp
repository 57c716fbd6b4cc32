#include "platform/ui/text_layout.h"

#include <unordered_map>

#include "platform/base/utf8.h"
#include "platform/render/text_outline.h"

namespace cc {
namespace {

constexpr float kLineSpacing = 1.25f;  // ems
constexpr float kShrinkStep = 0.94f;
constexpr float kLeastWrappedSize = 10;
constexpr char32_t kEllipsis = U'…';

using Line = TextLayout::Line;

float emsOf(std::u32string_view characters, Font font) {
  float width = 0;
  for (const char32_t character : characters) width += metricsOf(character, font).advance;
  return width;
}

// Breaks at line ends and, past `limit` ems, at the last blank or else inside the word.
std::vector<Line> broken(std::u32string_view characters, Font font, float limit) {
  std::vector<Line> lines(1);
  for (const char32_t character : characters) {
    if (character == '\n') {
      lines.emplace_back();
      continue;
    }
    const float advance = metricsOf(character, font).advance;
    std::u32string& line = lines.back().characters;
    if (character != ' ' && !line.empty() && lines.back().width + advance > limit) {
      const size_t blank = line.rfind(' ');
      const std::u32string carried = blank == line.npos ? U"" : line.substr(blank + 1);
      line.resize(std::min(blank, line.size()));
      lines.back().width = emsOf(line, font);
      lines.push_back({.characters = carried, .width = emsOf(carried, font)});
    }
    lines.back().characters += character;
    lines.back().width += advance;
  }
  return lines;
}

void cutOff(Line& line, Font font, float limit, bool keepEnd) {
  if (line.width <= limit) return;
  line.width += metricsOf(kEllipsis, font).advance;
  std::u32string& characters = line.characters;
  while (!characters.empty() && line.width > limit) {
    const auto dropped = keepEnd ? characters.begin() : characters.end() - 1;
    line.width -= metricsOf(*dropped, font).advance;
    characters.erase(dropped);
  }
  characters.insert(keepEnd ? characters.begin() : characters.end(), kEllipsis);
}

void fit(TextLayout& layout, const Text& text, vec2 room) {
  const std::u32string characters = utf8::decode(text.text);
  const float width = room.x > 0 ? room.x : INFINITY;
  const bool wraps = text.overflow == Text::Overflow::Wrap;
  layout.size = text.size;
  layout.lines = broken(characters, text.font, wraps ? width / layout.size : INFINITY);

  const auto height = [&] { return layout.size * (1 + kLineSpacing * float(layout.lines.size() - 1)); };
  while (wraps && room.y > 0 && height() > room.y && layout.size > kLeastWrappedSize) {
    layout.size *= kShrinkStep;
    layout.lines = broken(characters, text.font, width / layout.size);
  }
  for (Line& line : layout.lines) {
    const bool cuts = text.overflow == Text::Overflow::Cut || text.overflow == Text::Overflow::CutStart;
    if (cuts) cutOff(line, text.font, width / layout.size, text.overflow == Text::Overflow::CutStart);
    if (text.overflow == Text::Overflow::Shrink && line.width * layout.size > width) layout.size = width / line.width;
  }
}

}  // namespace

const GlyphMetrics& metricsOf(char32_t character, Font font) {
  static std::unordered_map<uint64_t, GlyphMetrics> known;  // the fonts never change
  const auto [entry, isNew] = known.try_emplace(uint64_t(font) << 32 | character);
  GlyphMetrics& metrics = entry->second;
  if (!isNew) return metrics;

  const TextOutline outline = outlineText(std::u32string_view(&character, 1), font);
  metrics.advance = outline.advance;
  if (!outline.steps.empty()) metrics.ink = {outline.steps.front().end, outline.steps.front().end};
  for (const auto& step : outline.steps)
    metrics.ink = {glm::min(metrics.ink.min, step.end), glm::max(metrics.ink.max, step.end)};
  return metrics;
}

TextLayout::TextLayout(const Text& text, const Rect& rect) {
  fit(*this, text, rect.size());

  // Capitals and digits look centred when their own height is, and an icon when its ink is.
  const bool isIcon = text.font == Font::Icons && !lines.front().characters.empty();
  const Rect ink = metricsOf(isIcon ? lines.front().characters.front() : U'H', text.font).ink;
  const float pitch = kLineSpacing * size;
  const float firstMiddle =
      text.fromTop ? rect.max.y - pitch / 2 : rect.center().y + pitch * float(lines.size() - 1) / 2;
  float baseline = firstMiddle + ink.center().y * size;
  for (Line& line : lines) {
    line.width *= size;
    line.start = {rect.min.x + (rect.size().x - line.width) * float(text.align) / 2, baseline};
    baseline -= pitch;
  }
}

Rect TextLayout::bounds() const {
  constexpr float kAscent = 0.8f, kDescent = 0.2f;
  const Line& widest = *std::ranges::max_element(lines, {}, &Line::width);
  return {{widest.start.x, lines.back().start.y - kDescent * size},
          {widest.start.x + widest.width, lines.front().start.y + kAscent * size}};
}

}  // namespace cc
