/*
 * Draws vector shapes with cairo into a pixel array that the painter owns. Shape calls append to
 * the pen's path under the current transform, and fill, stroke or clip then apply it with the
 * current source and operator. Blur, eachPixel and bitmap bypass cairo and touch the array
 * directly, so they flush the image first, and those that write mark it dirty afterwards. Pixels
 * stay premultiplied throughout, including in the exported bitmap.
 */
#include "platform/render/painter.h"

#include <cairo.h>

#include "platform/render/text_outline.h"

namespace cc {

// The cairo image draws straight into `pixels`, so the vector must not be resized while the image
// exists. `size` comes first because the length of `pixels` is computed from it.
struct Painter::Surface {
  ivec2 size;
  std::vector<uint32_t> pixels;  // premultiplied, alpha in the top byte, then red, green and blue
  cairo_surface_t* image;
  cairo_t* pen;

  // An extent of zero or less becomes 1, so there is always a pixel to draw on.
  explicit Surface(ivec2 extent) : size(glm::max(extent, 1)), pixels(size_t(size.x) * size.y) {
    image = cairo_image_surface_create_for_data(bytes(), CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    pen = cairo_create(image);
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
  }
  // This body runs before `pixels` is freed, so cairo lets go of the memory first.
  ~Surface() {
    cairo_destroy(pen);
    cairo_surface_destroy(image);
  }

  uint8_t* bytes() { return reinterpret_cast<uint8_t*>(pixels.data()); }

  void useGradient(cairo_pattern_t* gradient, const std::vector<GradientStop>& stops) {
    for (const auto& [offset, color] : stops) {
      cairo_pattern_add_color_stop_rgba(gradient, offset, color.r, color.g, color.b, color.a);
    }
    cairo_set_source(pen, gradient);
    // The pen holds its own reference by now, so this drops the one from creating the gradient.
    cairo_pattern_destroy(gradient);
  }
};

namespace {

constexpr int kBlurPasses = 3;  // three box blurs come close to a Gaussian

// Box-blurs `count` pixels that lie `stride` bytes apart; the end pixels carry on beyond the ends.
void blurLine(uint8_t* first, int count, int stride, int radius, std::vector<glm::ivec4>& line) {
  // Works from a copy, since the results overwrite pixels that later sums still need.
  line.resize(count);
  for (int i = 0; i < count; ++i) {
    const uint8_t* pixel = first + i * stride;
    line[i] = {pixel[0], pixel[1], pixel[2], pixel[3]};
  }
  const auto read = [&](int i) { return line[std::clamp(i, 0, count - 1)]; };
  const float share = 1.f / float(2 * radius + 1);
  glm::ivec4 sum(0);
  // A running sum over 2 * radius + 1 pixels: each step adds the pixel that enters and drops the
  // one that leaves, so the cost does not grow with the radius. With radius 1, the values 0, 9, 0,
  // 0 become 3, 3, 3, 0.
  for (int i = -radius; i <= radius; ++i) sum += read(i);
  for (int i = 0; i < count; ++i) {
    for (int channel = 0; channel < 4; ++channel) first[i * stride + channel] = uint8_t(sum[channel] * share + 0.5f);
    sum += read(i + radius + 1) - read(i - radius);
  }
}

// Returns straight alpha: 0x80400000 has alpha 128 and red 64, which gives red 0.5. A fully
// transparent pixel has no colour to recover and would divide by zero.
Color unpack(uint32_t pixel) {
  const float alpha = float(pixel >> 24);
  if (alpha == 0) return Color(0);
  return {vec3(pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255) / alpha, alpha / 255};
}

uint32_t pack(Color color) {
  // Clamping keeps a channel from spilling into its neighbour's bits. Adding 0.5 below rounds to
  // nearest, so white at alpha 0.5 packs as 128 in all four bytes.
  color = glm::clamp(color, 0.f, 1.f);
  const glm::uvec4 bytes(vec4(vec3(color) * color.a, color.a) * 255.f + 0.5f);
  return bytes.a << 24 | bytes.r << 16 | bytes.g << 8 | bytes.b;
}

void trace(Painter& painter, const TextOutline& outline, vec2 origin, float size) {
  using Kind = TextOutline::Step::Kind;
  for (const auto& step : outline.steps) {
    const vec2 end = origin + step.end * size;
    if (step.kind == Kind::Move) painter.moveTo(end);
    if (step.kind == Kind::Line) painter.lineTo(end);
    if (step.kind == Kind::Curve) painter.curveTo(origin + step.control1 * size, origin + step.control2 * size, end);
  }
}

}  // namespace

Painter::Painter(ivec2 size) : surface_(std::make_unique<Surface>(size)) {}
Painter::~Painter() = default;

Painter& Painter::save() {
  cairo_save(surface_->pen);
  return *this;
}

// Needs a matching save; an unmatched restore puts the pen into a lasting error state.
Painter& Painter::restore() {
  cairo_restore(surface_->pen);
  return *this;
}

Painter& Painter::translate(vec2 offset) {
  cairo_translate(surface_->pen, offset.x, offset.y);
  return *this;
}

Painter& Painter::scale(vec2 factor) {
  cairo_scale(surface_->pen, factor.x, factor.y);
  return *this;
}

Painter& Painter::rotate(float degrees) {
  cairo_rotate(surface_->pen, glm::radians(degrees));
  return *this;
}

Painter& Painter::moveTo(vec2 point) {
  cairo_move_to(surface_->pen, point.x, point.y);
  return *this;
}

Painter& Painter::lineTo(vec2 point) {
  cairo_line_to(surface_->pen, point.x, point.y);
  return *this;
}

Painter& Painter::curveTo(vec2 control1, vec2 control2, vec2 end) {
  cairo_curve_to(surface_->pen, control1.x, control1.y, control2.x, control2.y, end.x, end.y);
  return *this;
}

Painter& Painter::close() {
  cairo_close_path(surface_->pen);
  return *this;
}

Painter& Painter::line(const std::vector<vec2>& points) {
  // After a new sub-path the first lineTo acts as a move, so nothing joins these points to the
  // earlier path.
  cairo_new_sub_path(surface_->pen);
  for (const vec2 point : points) lineTo(point);
  return *this;
}

Painter& Painter::polygon(const std::vector<vec2>& points, float cornerRadius) {
  if (cornerRadius <= 0) return line(points).close();
  constexpr float kArcPull = 0.5523f;  // makes a cubic curve follow a quarter circle
  cairo_new_sub_path(surface_->pen);
  const size_t count = points.size();
  for (size_t i = 0; i < count; ++i) {
    const vec2 corner = points[i];
    const auto toward = [&](vec2 neighbour) {
      const float length = glm::distance(corner, neighbour);
      // An edge too short for two radii is cut at its middle, so neighbouring curves meet without
      // overlapping: with radius 6, an edge of 10 is cut at 5.
      return glm::mix(corner, neighbour, length > 2 * cornerRadius ? cornerRadius / length : 0.5f);
    };
    // Adding `count` before subtracting keeps the unsigned index from wrapping at the first
    // corner.
    const vec2 in = toward(points[(i + count - 1) % count]), out = toward(points[(i + 1) % count]);
    lineTo(in).curveTo(glm::mix(in, corner, kArcPull), glm::mix(out, corner, kArcPull), out);
  }
  return close();
}

Painter& Painter::rect(vec2 corner, vec2 size, float cornerRadius, float skew) {
  // A corner of (0, 0), a size of (10, 4) and a skew of 2 give (2, 0), (12, 0), (10, 4), (0, 4).
  return polygon({corner + vec2(skew, 0), corner + vec2(size.x + skew, 0), corner + size, corner + vec2(0, size.y)},
                 cornerRadius);
}

Painter& Painter::circle(vec2 center, float radius) {
  // Otherwise cairo would connect the current point to the start of the arc.
  cairo_new_sub_path(surface_->pen);
  return arc(center, radius, 0, 360).close();
}

Painter& Painter::ellipse(vec2 center, vec2 radii) {
  // A zero scale would put the surface in an error state for good.
  if (radii.x == 0 || radii.y == 0) return *this;
  // Cairo keeps the path outside the saved state, so the shape survives restore, while a later
  // stroke is not distorted by the scale.
  return save().translate(center).scale(radii).circle({0, 0}, 1).restore();
}

Painter& Painter::arc(vec2 center, float radius, float fromDegrees, float toDegrees) {
  // cairo_arc adds full turns to an end angle below the start, so 90 to 0 would sweep 270 degrees
  // the wrong way.
  const auto sweep = toDegrees >= fromDegrees ? cairo_arc : cairo_arc_negative;
  sweep(surface_->pen, center.x, center.y, radius, glm::radians(fromDegrees), glm::radians(toDegrees));
  return *this;
}

Painter& Painter::text(std::string_view utf8, vec2 baseline, float size, Font font, float align) {
  const TextOutline outline = outlineText(utf8, font);
  // An advance of 3 at size 20 with align 0.5 moves the start 30 to the left.
  trace(*this, outline, baseline - vec2(outline.advance * size * align, 0), size);
  return *this;
}

Painter& Painter::icon(char32_t glyph, vec2 center, float size) {
  const TextOutline outline = outlineText(std::u32string_view(&glyph, 1), Font::Icons);
  // Centres the box around the steps' end points, not the advance. The infinities let the first
  // step set both corners; a glyph without steps traces nothing.
  Rect ink{vec2(INFINITY), vec2(-INFINITY)};
  for (const auto& step : outline.steps) ink = {glm::min(ink.min, step.end), glm::max(ink.max, step.end)};
  trace(*this, outline, center - ink.center() * size, size);
  return *this;
}

Painter& Painter::color(Color color) {
  cairo_set_source_rgba(surface_->pen, color.r, color.g, color.b, color.a);
  return *this;
}

Painter& Painter::linearGradient(vec2 from, vec2 to, const std::vector<GradientStop>& stops) {
  surface_->useGradient(cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops);
  return *this;
}

Painter& Painter::radialGradient(vec2 center, float radius, const std::vector<GradientStop>& stops) {
  surface_->useGradient(cairo_pattern_create_radial(center.x, center.y, 0, center.x, center.y, radius), stops);
  return *this;
}

Painter& Painter::mode(Mode mode) {
  // Indexed by Mode, so the order must match the enum.
  static constexpr std::array kOperators{CAIRO_OPERATOR_OVER, CAIRO_OPERATOR_ADD};
  cairo_set_operator(surface_->pen, kOperators[size_t(mode)]);
  return *this;
}

Painter& Painter::fill() {
  cairo_fill(surface_->pen);
  return *this;
}

Painter& Painter::fillKeep() {
  cairo_fill_preserve(surface_->pen);
  return *this;
}

Painter& Painter::stroke(float width, Cap cap) {
  strokeKeep(width, cap);
  cairo_new_path(surface_->pen);
  return *this;
}

Painter& Painter::strokeKeep(float width, Cap cap) {
  // The width is measured under the transform at the time of the stroke: a scale of 2 doubles it.
  cairo_set_line_width(surface_->pen, width);
  cairo_set_line_cap(surface_->pen, cap == Cap::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_stroke_preserve(surface_->pen);
  return *this;
}

// Clips intersect, so only restoring an earlier save widens the area again.
Painter& Painter::clip() {
  cairo_clip(surface_->pen);
  return *this;
}

Painter& Painter::paint() {
  cairo_paint(surface_->pen);
  return *this;
}

Painter& Painter::draw(const Bitmap& picture, vec2 corner, vec2 size) {
  // A zero size would make the scale below singular.
  if (picture.pixels.empty() || size.x == 0 || size.y == 0) return *this;
  Surface source(picture.size);
  for (size_t i = 0; i < source.pixels.size(); ++i) {
    const uint8_t* rgba = &picture.pixels[i * 4];
    // Only reorders the channels, so the picture must already be premultiplied.
    source.pixels[i] = uint32_t(rgba[3]) << 24 | rgba[0] << 16 | rgba[1] << 8 | rgba[2];
  }
  cairo_surface_mark_dirty(source.image);
  save().translate(corner).scale(size / vec2(picture.size));
  cairo_set_source_surface(surface_->pen, source.image, 0, 0);
  // Padding repeats the border pixels; otherwise filtering would blend the edges with
  // transparency.
  cairo_pattern_set_extend(cairo_get_source(surface_->pen), CAIRO_EXTEND_PAD);
  // Restore also brings back the previous source, so the pen lets go of `source` before its pixels
  // are freed.
  return rect({0, 0}, picture.size).fill().restore();
}

Painter& Painter::blur(float radiusPixels) {
  if (radiusPixels <= 0) return *this;
  // Each pass takes about half the requested radius, 4 for 8, since the passes add up. The minimum
  // of 1 keeps small radii from doing nothing.
  const int radius = std::max(1, int(radiusPixels / 2 + 0.5f));
  const ivec2 size = surface_->size;
  std::vector<glm::ivec4> line;
  cairo_surface_flush(surface_->image);
  for (int pass = 0; pass < kBlurPasses; ++pass) {
    // Blurring rows and then columns equals a square box blur at far less cost.
    for (int y = 0; y < size.y; ++y) blurLine(surface_->bytes() + y * size.x * 4, size.x, 4, radius, line);
    for (int x = 0; x < size.x; ++x) blurLine(surface_->bytes() + x * 4, size.y, size.x * 4, radius, line);
  }
  cairo_surface_mark_dirty(surface_->image);
  return *this;
}

Painter& Painter::eachPixel(const std::function<Color(ivec2 pixel, Color current)>& shade) {
  cairo_surface_flush(surface_->image);
  uint32_t* pixel = surface_->pixels.data();
  for (int y = 0; y < surface_->size.y; ++y) {
    // `shade` receives and returns straight alpha; pack multiplies it in again.
    for (int x = 0; x < surface_->size.x; ++x, ++pixel) *pixel = pack(shade({x, y}, unpack(*pixel)));
  }
  cairo_surface_mark_dirty(surface_->image);
  return *this;
}

Bitmap Painter::bitmap() const {
  cairo_surface_flush(surface_->image);
  Bitmap result{surface_->size, std::vector<uint8_t>(surface_->pixels.size() * 4)};
  uint8_t* out = result.pixels.data();
  for (const uint32_t pixel : surface_->pixels) {
    // Writes red, green, blue, alpha: 0xFF102030 becomes the bytes 10 20 30 FF.
    for (const int shift : {16, 8, 0, 24}) *out++ = uint8_t(pixel >> shift);
  }
  return result;
}

}  // namespace cc
