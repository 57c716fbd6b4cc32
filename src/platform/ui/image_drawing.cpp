#include "platform/ui/image_drawing.h"

#include <mutex>

#include "platform/render/painter.h"
#include "platform/ui/canvas.h"

namespace cc {
namespace {

constexpr float kStretchedMiddle = 8;  // canvas units of a sliced drawing that are painted between its ends
constexpr float kWidestWedge = 90;

struct Patch {
  Rect rect;
  Rect uv;
};

struct Picture {
  TexturePtr texture;
  std::vector<Patch> patches;
};

// Sampling stays half a texel inside, so that the edges do not fade into the neighbours.
Picture stretched(const Atlas::Entry& entry, const Rect& rect) {
  const float inset = 0.5f / Atlas::kPageSide;
  return {entry.page, {{rect, {entry.uv.min + inset, entry.uv.max - inset}}}};
}

Picture white(const Rect& rect, Atlas& atlas) {
  return stretched(atlas.find("white", [] { return Painter({4, 4}).color(Color(1)).paint().bitmap(); }), rect);
}

// Pictures that workers painted ahead of their first frame, by their key in the atlas, until the atlas takes them.
struct PaintedAhead {
  std::mutex mutex;
  std::unordered_map<std::string, Bitmap> pictures;
};

PaintedAhead& paintedAhead() {
  static PaintedAhead ahead;
  return ahead;
}

std::optional<Bitmap> takePaintedAhead(const std::string& key) {
  PaintedAhead& ahead = paintedAhead();
  const std::scoped_lock lock(ahead.mutex);
  const auto found = ahead.pictures.find(key);
  if (found == ahead.pictures.end()) return std::nullopt;
  Bitmap picture = std::move(found->second);
  ahead.pictures.erase(found);
  return picture;
}

std::string atlasKey(const Drawing& drawing, ivec2 pixels) {
  return fmt::format("{} {} {}", drawing.key, pixels.x, pixels.y);
}

Bitmap paintedBitmap(const Drawing& drawing, vec2 size, ivec2 pixels, ivec2 margin) {
  Painter painter(pixels + 2 * margin);
  drawing.paint(painter.translate(margin).scale(vec2(pixels) / size), size);
  return painter.bitmap();
}

const Atlas::Entry& painted(const Drawing& drawing, vec2 size, ivec2 pixels, ivec2 margin, Atlas& atlas) {
  const std::string key = atlasKey(drawing, pixels);
  return atlas.find(key, [&] {
    std::optional<Bitmap> ahead = takePaintedAhead(key);
    return ahead ? std::move(*ahead) : paintedBitmap(drawing, size, pixels, margin);
  });
}

// Cuts the picture into up to nine patches, of which the outer ones keep the size `end`.
Picture sliced(const Atlas::Entry& entry, const Rect& rect, vec2 end, vec2 endUv) {
  const std::array<vec2, 4> places{rect.min, rect.min + end, rect.max - end, rect.max};
  const std::array<vec2, 4> uvs{entry.uv.min, entry.uv.min + endUv, entry.uv.max - endUv, entry.uv.max};
  Picture picture{entry.page};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const Rect place{{places[column].x, places[2 - row].y}, {places[column + 1].x, places[3 - row].y}};
      if (!isEmpty(place))
        picture.patches.push_back({place, {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}}});
    }
  }
  return picture;
}

// How a drawing is painted at one texel to the pixel into a rectangle of that size.
struct Sharpness {
  vec2 shown;      // canvas units
  vec2 paintSize;  // what the drawing paints into
  glm::bvec2 slices;
  float density;  // pixels to the unit
  ivec2 pixels;
  float margin;  // pixels
};

Sharpness sharpnessOf(const Drawing& drawing, vec2 size) {
  const bool keepsShape = drawing.shape.x > 0;
  const vec2 room = size / (keepsShape ? drawing.shape : size);
  const float zoom = std::min(room.x, room.y);
  const vec2 shown = keepsShape ? drawing.shape * zoom : size;
  const vec2 least = 2.f * drawing.slice + kStretchedMiddle;
  const glm::bvec2 slices(drawing.slice.x > 0 && shown.x > least.x, drawing.slice.y > 0 && shown.y > least.y);
  const vec2 paintedSize = glm::mix(shown, least, slices);

  constexpr float kLargest = Atlas::kPageSide - 8;
  const float longest = std::max(paintedSize.x, paintedSize.y) + 2 * drawing.margin * zoom;
  const float density = std::min(Canvas::pixelsPerUnit(), kLargest / longest);
  return {.shown = shown,
          .paintSize = keepsShape ? drawing.shape : paintedSize,
          .slices = slices,
          .density = density,
          .pixels = glm::max(ivec2(glm::round(paintedSize * density)), 1),
          .margin = std::ceil(drawing.margin * zoom * density) + 1};
}

// Paints at one texel to the pixel, and nudges the placement so that texels and pixels line up.
Picture sharp(const Drawing& drawing, const Rect& rect, Placement& placement, Atlas& atlas) {
  const Sharpness sharpness = sharpnessOf(drawing, rect.size());
  const float density = sharpness.density, margin = sharpness.margin;
  const Atlas::Entry& entry = painted(drawing, sharpness.paintSize, sharpness.pixels, ivec2(margin), atlas);

  const vec2 half = (glm::max(glm::round(sharpness.shown * density), 1.f) / 2.f + margin) / density;
  const Rect outer{rect.center() - half, rect.center() + half};
  if (placement.isPlain(density)) placement.origin += glm::round(placement(outer.min)) - placement(outer.min);
  const vec2 endPixels = (glm::round(drawing.slice * density) + margin) * vec2(sharpness.slices);
  return sliced(entry, outer, endPixels / density, endPixels / float(Atlas::kPageSide));
}

Picture pictureOf(const Sprite& sprite, const Rect& rect, Placement& placement, Atlas& atlas) {
  if (sprite.texture) return {sprite.texture, {{rect, {vec2(0), vec2(1)}}}};
  if (!sprite.drawing) return white(rect, atlas);
  const ivec2 soft = sprite.drawing->softPixels;
  if (soft.x > 0) return stretched(painted(*sprite.drawing, soft, soft, ivec2(0), atlas), rect);
  return sharp(*sprite.drawing, rect, placement, atlas);
}

// Keeps what lies clockwise of the ray that leaves `center` at that many degrees from the top.
HalfPlane clockwiseOf(vec2 center, float degrees) {
  const vec2 normal{std::cos(glm::radians(degrees)), -std::sin(glm::radians(degrees))};
  return {normal, glm::dot(normal, center)};
}

// The convex regions that together make up the filled share.
std::vector<std::vector<HalfPlane>> filledRegions(const Image& image, const Rect& rect) {
  const float amount = image.fillAmount();
  const bool radial = image.fill == Image::Fill::Radial;
  if (image.fill == Image::Fill::None || (amount >= 1 && !radial)) return {std::vector<HalfPlane>()};
  if (amount <= 0) return {};
  if (!radial) {
    const vec2 along = image.fill == Image::Fill::FromLeft ? vec2(1, 0) : vec2(0, 1);
    return {{{-along, -glm::dot(along, rect.min + rect.size() * amount)}}};
  }
  const float sweep = image.fillSweepDegrees * amount;
  const float first = image.fillStartDegrees + std::min(sweep, 0.f), last = first + std::abs(sweep);
  std::vector<std::vector<HalfPlane>> wedges;
  for (float from = first; from < last; from += kWidestWedge) {
    const float to = std::min(from + kWidestWedge, last);
    wedges.push_back({clockwiseOf(rect.center(), from), clockwiseOf(rect.center(), to + 180)});
  }
  return wedges;
}

}  // namespace

std::function<void()> paintingAhead(std::shared_ptr<const Drawing> drawing, vec2 size) {
  const Sharpness sharpness = sharpnessOf(*drawing, size);
  return [drawing = std::move(drawing), sharpness] {
    const ivec2 margin(sharpness.margin);
    Bitmap picture = paintedBitmap(*drawing, sharpness.paintSize, sharpness.pixels, margin);
    PaintedAhead& ahead = paintedAhead();
    const std::scoped_lock lock(ahead.mutex);
    ahead.pictures.clear();  // one that the atlas never took was painted for a window of another size
    ahead.pictures.insert_or_assign(atlasKey(*drawing, sharpness.pixels), std::move(picture));
  };
}

void drawImage(const Image& image, const Sprite& sprite, const Rect& rect, QuadWriter out, Atlas& atlas) {
  if (isEmpty(rect) || isEmpty(intersection(out.placement.boundsOf(rect), out.clip))) return;
  out.additive = image.additive;
  out.material = image.material;
  const Picture picture = pictureOf(sprite, rect, out.placement, atlas);
  for (const auto& region : filledRegions(image, rect)) {
    for (const Patch& patch : picture.patches) out.write(patch.rect, picture.texture, patch.uv, region);
  }
}

void drawBlock(const Rect& rect, const QuadWriter& out, Atlas& atlas) {
  const Picture picture = white(rect, atlas);
  out.write(rect, picture.texture, picture.patches.front().uv);
}

}  // namespace cc
