/*
 * Turns a string into one path by loading each character's unscaled glyph with FreeType and
 * replaying its outline into steps. FreeType hands the callbacks a Pen through their user pointer;
 * it scales font units to ems, flips y and shifts by the advance so far. The library and its faces
 * live in one static inside outlineText(), made on first use and locked for the whole string.
 */
#include "platform/render/text_outline.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>
#include <mutex>

#include "platform/base/assets.h"
#include "platform/base/error.h"
#include "platform/base/utf8.h"

namespace cc {
namespace {

using Step = TextOutline::Step;

// FreeType faces serve one thread at a time, so every use holds `mutex`.
class Faces {
 public:
  std::mutex mutex;

  Faces() {
    if (FT_Init_FreeType(&library_)) throw FatalError("FreeType failed to start");
  }
  // Also discards the faces still open, so they need no closing of their own.
  ~Faces() { FT_Done_FreeType(library_); }

  FT_Face open(Font font) { return open(size_t(font)); }

  // The face that draws the character: the font's own, else the first of the fallbacks that has it, which cover the
  // other scripts that a typed name may be in. The icons have no fallback.
  FT_Face faceFor(Font font, char32_t character) {
    // Glyph index 0 is FreeType's answer for a character that the face lacks.
    const FT_Face own = open(font);
    if (font == Font::Icons || FT_Get_Char_Index(own, character) != 0) return own;
    for (size_t fallback = kFonts; fallback < kFiles.size(); ++fallback) {
      const FT_Face face = open(fallback);
      if (FT_Get_Char_Index(face, character) != 0) return face;
    }
    // Nobody has it, so the font's own missing-glyph shape is drawn.
    return own;
  }

 private:
  static constexpr size_t kFonts = 3;  // by Font; the fallbacks follow
  static constexpr std::array kFiles{"fonts/heading.ttf",  "fonts/label.ttf",         "fonts/icons.ttf",
                                     "fonts/fallback.ttf", "fonts/fallback_wide.ttf", "fonts/fallback_hangul.ttf"};

  FT_Face open(size_t index) {
    // Opened when first asked for and then kept, so a fallback file is not read until some
    // character needs it.
    if (!faces_[index] && FT_New_Face(library_, assetPath(kFiles[index]).c_str(), 0, &faces_[index])) {
      throw FatalError(fmt::format("cannot read the font {}", kFiles[index]));
    }
    return faces_[index];
  }

  FT_Library library_ = nullptr;
  std::array<FT_Face, kFiles.size()> faces_{};
};

struct Pen {
  TextOutline outline;
  float emsPerUnit;

  // With 1000 units per em and an advance of 1.5, the point (500, 700) lands at (2, -0.7).
  vec2 place(const FT_Vector* point) const { return vec2(point->x, -point->y) * emsPerUnit + vec2(outline.advance, 0); }
};

template <Step::Kind kind>
int straightTo(const FT_Vector* to, void* user) {
  auto& pen = *static_cast<Pen*>(user);
  pen.outline.steps.push_back({kind, pen.place(to)});
  return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto& pen = *static_cast<Pen*>(user);
  // The same curve as a cubic: each control lies two thirds of the way from an end to the single
  // control. Along one axis, 0, 3, 6 gives controls 2 and 4. back() exists because FreeType opens
  // every contour with a move.
  const vec2 start = pen.outline.steps.back().end, pull = pen.place(control), end = pen.place(to);
  pen.outline.steps.push_back({Step::Kind::Curve, end, (start + 2.f * pull) / 3.f, (end + 2.f * pull) / 3.f});
  return 0;
}

int cubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
  auto& pen = *static_cast<Pen*>(user);
  pen.outline.steps.push_back({Step::Kind::Curve, pen.place(to), pen.place(control1), pen.place(control2)});
  return 0;
}

}  // namespace

TextOutline outlineText(std::u32string_view text, Font font) {
  static constexpr FT_Outline_Funcs kTracing{straightTo<Step::Kind::Move>, straightTo<Step::Kind::Line>, conicTo,
                                             cubicTo};
  static Faces faces;
  const std::lock_guard lock(faces.mutex);
  Pen pen{.emsPerUnit = 1.f / faces.open(font)->units_per_EM};
  for (const char32_t character : text) {
    const FT_Face face = faces.faceFor(font, character);
    // Faces may differ in units per em, so the scale follows the face that draws this character.
    pen.emsPerUnit = 1.f / face->units_per_EM;
    // Unscaled loading needs no size set on the face. A character that fails to load adds neither
    // steps nor advance.
    if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE)) continue;
    FT_Outline_Decompose(&face->glyph->outline, &kTracing, &pen);
    // Added after the outline, since place() uses the advance as this glyph's origin.
    pen.outline.advance += float(face->glyph->advance.x) * pen.emsPerUnit;
  }
  return std::move(pen.outline);
}

TextOutline outlineText(std::string_view utf8, Font font) { return outlineText(utf8::decode(utf8), font); }

}  // namespace cc
