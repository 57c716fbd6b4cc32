/*
 * Turns marks into painted shapes. forEachCopy repeats a mark and puts its points in place,
 * drawMarks and drawMirroredMarks decide where those copies appear, and draw picks the function
 * for the mark's style. trace builds the path that the styles other than Plate and Projector
 * share, and the style then strokes, fills or clips it. A mark needs at least one point, since
 * several functions read the first.
 */
#include "content/models/vehicle/marks.h"

namespace cc {
namespace {

using namespace sheetColor;
using Points = std::vector<vec2>;
using Style = Mark::Style;

const Color kLed = rgb(0xF4FBFF);
const Color kLens = rgb(0x0A0F19);

Rect extentOf(const Points& points, float margin) {
  Rect extent{points[0], points[0]};
  for (const vec2 point : points) extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
  return {extent.min - margin, extent.max + margin};
}

// A radius wins over a width, and a width over the number of points: circles, then an open line,
// then a polygon, and for two points the box between them, given in either order. The path is left
// for the caller to paint.
Painter& trace(Painter& painter, const Mark& mark, const Points& points) {
  if (mark.radius > 0) {
    for (const vec2 center : points) painter.circle(center, mark.radius);
    return painter;
  }
  if (mark.width > 0) return roundedLine(painter, points, mark.round);
  if (points.size() > 2) return painter.polygon(points, mark.round);
  const Rect box = extentOf(points, 0);
  return painter.rect(box.min, box.size(), mark.round);
}

void drawPlain(Painter& painter, const Mark& mark, const Points& points, Color color) {
  trace(painter, mark, points).color(color);
  mark.width > 0 ? painter.stroke(mark.width) : painter.fill();
}

void drawFramed(Painter& painter, const Mark& mark, const Points& points, Color color) {
  // This stroke does not keep the path, so drawPlain traces it again. The extra 0.016 shows as 8
  // mm of black on each side.
  trace(painter, mark, points).color(kBlack).stroke(mark.width + 0.016f);
  drawPlain(painter, mark, points, color);
}

void drawGrille(Painter& painter, const Mark& mark, const Points& points) {
  const bool bright = mark.style != Style::Mesh;
  trace(painter, mark, points).color(bright ? rgb(0x8C8C8C) : rgb(0x404040)).strokeKeep(0.018f);
  painter.color(rgb(0x040404)).fillKeep().save().clip();
  const Rect box = extentOf(points, mark.radius);
  const float reach = std::max(-box.min.x, box.max.x), lean = 1.6f * box.size().y;
  if (mark.style == Style::Bars) {
    for (float y = box.max.y - 0.045f; y > box.min.y; y -= 0.055f) painter.line({{box.min.x, y}, {box.max.x, y}});
  } else {
    // Slats stand upright, while a mesh leans both ways and so starts and ends `slant` further
    // out, or its corners would stay empty.
    const float slant = bright ? 0 : lean;
    for (float x = -slant; x < reach + slant; x += 0.06f) {
      for (const vec2 way : {vec2(1, 1), vec2(1, -1), vec2(-1, 1), vec2(-1, -1)}) {
        painter.line({{x * way.x, box.min.y}, {x * way.x + slant * way.y, box.max.y}});
      }
    }
  }
  painter.color(bright ? rgb(0x9A9A9A) : rgb(0x343434)).stroke(bright ? 0.014f : 0.007f).restore();
}

void drawGlass(Painter& painter, const Mark& mark, const Points& points) {
  const Rect box = extentOf(points, mark.radius);
  trace(painter, mark, points).color(kBlack).strokeKeep(0.035f);
  painter.linearGradient({0, box.min.y}, {0, box.max.y}, {{0, kDarkGlass}, {1, kLightGlass}}).fill();
}

void drawProjector(Painter& painter, vec2 center, float radius) {
  painter.circle(center, radius).color(rgb(0x787878)).strokeKeep(radius * 0.35f).color(rgb(0x101826)).fill();
  painter.circle(center, radius * 0.64f).color(kLed).fill();
}

void drawPlate(Painter& painter, vec2 center, const std::string& text) {
  const vec2 size(0.38f, 0.105f);
  painter.rect(center - size / 2.f, size, 0.015f).color(kBlack).strokeKeep(0.02f).color(rgb(0xDCDCD4)).fill();
  // Text runs downward and is sized in millimetres here, so it is flipped for a view whose y runs
  // up; 84 becomes 84 mm on a plate 105 mm high.
  painter.save().translate(center).scale({0.001f, -0.001f});
  painter.text(text, {0, 29}, 84, Font::Label, 0.5f).color(rgb(0x202020)).fill().restore();
}

void draw(Painter& painter, const Mark& mark, const Points& points) {
  switch (mark.style) {
    case Style::Color: return drawPlain(painter, mark, points, mark.color);
    case Style::Trim: return drawPlain(painter, mark, points, kTrim);
    case Style::Black: return drawPlain(painter, mark, points, kBlack);
    case Style::Seam: return drawPlain(painter, mark, points, kSeam);
    case Style::Chrome: return drawPlain(painter, mark, points, kChrome);
    case Style::Mesh:
    case Style::Bars:
    case Style::Slats: return drawGrille(painter, mark, points);
    case Style::Glass: return drawGlass(painter, mark, points);
    case Style::Lens: return drawFramed(painter, mark, points, kLens);
    case Style::RedLens: return drawFramed(painter, mark, points, rgb(0x480200));
    case Style::Led: return drawPlain(painter, mark, points, kLed);
    case Style::Brake: return drawPlain(painter, mark, points, rgb(0xDC0E00));
    case Style::Signal: return drawPlain(painter, mark, points, rgb(0xC86E00));
    case Style::Plate: return drawPlate(painter, points[0], mark.text);
    case Style::Projector:
      for (const vec2 center : points) drawProjector(painter, center, mark.radius);
  }
}

void forEachCopy(const std::vector<Mark>& marks, const std::function<vec2(vec2)>& place,
                 const std::function<void(const Mark&, const Points&)>& action) {
  for (const Mark& mark : marks) {
    for (int copy = 0; copy < mark.repeat; ++copy) {
      Points points = mark.points;
      // The step is added before `place`, so it is in the mark's own units. A repeat of zero draws
      // nothing.
      for (vec2& point : points) point = place(point + mark.step * float(copy));
      action(mark, points);
    }
  }
}

}  // namespace

Painter& roundedLine(Painter& painter, const Points& points, float round) {
  painter.moveTo(points.front());
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const auto toward = [&](vec2 other) {
      // A corner takes at most half of each segment, so that two neighbours cannot overlap: a
      // round of 0.12 on a 0.2 m segment is cut to 0.1. The small term avoids a division by zero
      // when points coincide.
      return (other - points[i]) * std::min(0.5f, round / (glm::distance(other, points[i]) + 1e-6f));
    };
    const vec2 in = toward(points[i - 1]), out = toward(points[i + 1]);
    painter.lineTo(points[i] + in).curveTo(points[i] + in * 0.4f, points[i] + out * 0.4f, points[i] + out);
  }
  return painter.lineTo(points.back());
}

void drawMarks(Painter& painter, const std::vector<Mark>& marks, const std::function<vec2(vec2)>& place) {
  forEachCopy(marks, place, [&](const Mark& mark, const Points& points) { draw(painter, mark, points); });
}

void drawMirroredMarks(Painter& painter, const std::vector<Mark>& marks, const std::function<vec2(vec2)>& place) {
  forEachCopy(marks, place, [&](const Mark& mark, const Points& points) {
    Points image(points.rbegin(), points.rend());
    for (vec2& point : image) point.x = -point.x;
    // A mark that starts off the centre line is drawn once on each side. One that starts on it is
    // joined with its image instead, so no edge runs down the middle.
    if (points[0].x != 0) {
      draw(painter, mark, points);
      return draw(painter, mark, image);
    }
    const bool box = points.size() == 2 && mark.width == 0 && mark.radius == 0;
    if (box) return draw(painter, mark, {{-points[1].x, points[0].y}, points[1]});
    // The image is reversed, so the two halves form one path: (0, a), (0.3, a), (0.3, b), (0, b)
    // becomes (-0.3, b), (-0.3, a), (0.3, a), (0.3, b) once the centre points are dropped. A mark
    // of a single point keeps it, as nothing would remain otherwise.
    image.insert(image.end(), points.begin(), points.end());
    if (points.size() > 1) std::erase_if(image, [](vec2 point) { return point.x == 0; });
    draw(painter, mark, image);
  });
}

}  // namespace cc
