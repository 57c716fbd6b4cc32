#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/font.h"
#include "platform/render/texture.h"

namespace cc {

struct GradientStop {
  float offset;
  Color color;
};

// Vector drawing into a bitmap, on any thread. The origin is the top left corner, y points down, and angles are
// degrees clockwise from +x. Shapes add to the path; fill, stroke and clip use it up, unless they are a *Keep.
class Painter {
 public:
  explicit Painter(ivec2 size);
  ~Painter();

  Painter& save();
  Painter& restore();
  Painter& translate(vec2 offset);
  Painter& scale(vec2 factor);
  Painter& rotate(float degrees);

  Painter& moveTo(vec2 point);
  Painter& lineTo(vec2 point);
  Painter& curveTo(vec2 control1, vec2 control2, vec2 end);
  Painter& close();
  Painter& line(const std::vector<vec2>& points);
  Painter& polygon(const std::vector<vec2>& points, float cornerRadius = 0);
  // `skew` moves the top edge to the right.
  Painter& rect(vec2 corner, vec2 size, float cornerRadius = 0, float skew = 0);
  Painter& circle(vec2 center, float radius);
  Painter& ellipse(vec2 center, vec2 radii);
  Painter& arc(vec2 center, float radius, float fromDegrees, float toDegrees);
  // `align` is 0 when the text starts at `baseline`, 0.5 when it is centred there and 1 when it ends there.
  Painter& text(std::string_view utf8, vec2 baseline, float size, Font font = Font::Heading, float align = 0);
  Painter& icon(char32_t glyph, vec2 center, float size);

  Painter& color(Color color);
  Painter& linearGradient(vec2 from, vec2 to, const std::vector<GradientStop>& stops);
  Painter& radialGradient(vec2 center, float radius, const std::vector<GradientStop>& stops);
  enum class Mode { Over, Add };
  Painter& mode(Mode mode);

  Painter& fill();
  Painter& fillKeep();
  enum class Cap { Round, Butt };
  Painter& stroke(float width, Cap cap = Cap::Round);
  Painter& strokeKeep(float width, Cap cap = Cap::Round);
  Painter& clip();
  // Covers everything inside the clip.
  Painter& paint();
  Painter& draw(const Bitmap& picture, vec2 corner, vec2 size);

  // These two work on whole pixels and ignore the transform and the clip.
  Painter& blur(float radiusPixels);
  Painter& eachPixel(const std::function<Color(ivec2 pixel, Color current)>& shade);

  Bitmap bitmap() const;

 private:
  struct Surface;
  std::unique_ptr<Surface> surface_;
};

}  // namespace cc
