#include "platform/ui/text_drawing.h"

#include "platform/base/utf8.h"
#include "platform/render/painter.h"
#include "platform/ui/canvas.h"

namespace cc {
namespace {

constexpr float kLargestEm = 400;      // pixels; larger glyphs are stretched
constexpr float kFinelySpacedEm = 30;  // below this a glyph is kept at several offsets within a pixel
constexpr int kFinePhases = 3;
constexpr float kOutlineEms = 0.07f;
constexpr float kShadowEms = 0.06f;
const Color kShadow{0.01f, 0.02f, 0.07f, 0.6f};

// Packed into few bytes, since it is looked up for every letter of every picture.
struct Glyph {
  char32_t character;
  uint16_t em;  // pixels
  uint8_t font;
  uint8_t phase;
  uint32_t outlined;

  std::string key() const { return {reinterpret_cast<const char*>(this), sizeof(Glyph)}; }
  float spread() const { return outlined ? std::max(1.f, em * kOutlineEms) : 0; }

  // The pixels that it covers, from its origin on the baseline.
  Rect box() const {
    const Rect ink = metricsOf(character, Font(font)).ink;
    const float slack = spread() + 1 + em * 0.03f;  // curves bulge a little beyond their points
    return {glm::floor(ink.min * float(em) - slack), glm::ceil(ink.max * float(em) + slack + vec2(1, 0))};
  }

  Bitmap paint() const {
    Painter painter(box().size());
    const vec2 origin = vec2(float(phase) / kFinePhases, 0) - box().min;
    painter.color(Color(1)).text(utf8::encode({&character, 1}), origin, em, Font(font));
    if (outlined) painter.strokeKeep(2 * spread());
    return painter.fill().bitmap();
  }
};

void drawLines(const TextLayout& layout, Font font, bool outlined, vec2 offset, const QuadWriter& out, Atlas& atlas) {
  const float scale = Canvas::pixelsPerUnit();
  const float em = std::clamp(std::round(layout.size * scale), 1.f, kLargestEm);
  const bool snaps = out.placement.isPlain(scale) && em < kLargestEm;
  const float unitsPerTexel = snaps ? 1 / scale : layout.size / em;
  const float phases = em < kFinelySpacedEm ? kFinePhases : 1;

  for (const TextLayout::Line& line : layout.lines) {
    vec2 pen = line.start + offset;
    for (const char32_t character : line.characters) {
      const GlyphMetrics& metrics = metricsOf(character, font);
      vec2 origin = std::exchange(pen, pen + vec2(metrics.advance * layout.size, 0));
      if (isEmpty(metrics.ink)) continue;

      Glyph glyph{character, uint16_t(em), uint8_t(font), 0, outlined};
      if (snaps) {
        const vec2 pixel = out.placement(origin);
        const float steps = std::round(pixel.x * phases), whole = std::floor(steps / phases);
        glyph.phase = uint8_t(steps - whole * phases);
        origin += vec2(whole - pixel.x, pixel.y - std::round(pixel.y)) / scale;
      }
      const Atlas::Entry& entry = atlas.find(glyph.key(), [&] { return glyph.paint(); });
      const Rect box = glyph.box();
      out.write(
          {origin + vec2(box.min.x, -box.max.y) * unitsPerTexel, origin + vec2(box.max.x, -box.min.y) * unitsPerTexel},
          entry.page, entry.uv);
    }
  }
}

}  // namespace

void drawText(const Text& text, const TextLayout& layout, QuadWriter out, Atlas& atlas) {
  if (isEmpty(intersection(out.placement.boundsOf(layout.bounds()), out.clip))) return;
  const Color face = out.color;
  const auto layer = [&](Color color, bool outlined, vec2 offset) {
    out.color = color;
    drawLines(layout, text.font, outlined, offset, out, atlas);
  };
  const bool outlined = text.outline.a > 0;
  if (text.shadow)
    layer(withAlpha(kShadow, kShadow.a * face.a), outlined, {0, -std::max(1.5f, layout.size * kShadowEms)});
  if (outlined) layer(withAlpha(text.outline, text.outline.a * face.a), true, vec2(0));
  layer(face, false, vec2(0));
}

}  // namespace cc
