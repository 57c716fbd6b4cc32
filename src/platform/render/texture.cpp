/*
 * Writes bitmaps to PNG through cairo, shrinks them by averaging, and makes textures that carry
 * the function to paint them again.
 */
#include "platform/render/texture.h"

#include <cairo.h>

#include "platform/base/error.h"

namespace cc {

void Bitmap::savePng(const std::filesystem::path& file) const {
  std::vector<uint32_t> words(pixels.size() / 4);
  for (size_t i = 0; i < words.size(); ++i) {
    const uint8_t* pixel = &pixels[i * 4];
    // Cairo wants native-endian words with alpha on top. Both sides are premultiplied, so only the
    // channel order changes: bytes 10 20 30 FF become 0xFF102030.
    words[i] = uint32_t(pixel[3]) << 24 | pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<uint8_t*>(words.data()),
                                                                 CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  // The surface borrows `words`, so it goes while they still exist, and before the throw, which
  // would leak it.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw GameError(fmt::format("cannot write {}", file.string()));
}

Bitmap Bitmap::halved() const {
  // A 5 by 1 bitmap becomes 2 by 1, and its fifth column is left out.
  const ivec2 half = max(size / 2, ivec2(1));
  // A side of one stays one: its pixel is counted twice.
  const ivec2 step = min(size - 1, ivec2(1));
  Bitmap result{half, std::vector<uint8_t>(size_t(half.x * half.y * 4))};
  const auto at = [this](int x, int y, int channel) { return int(pixels[size_t((y * size.x + x) * 4 + channel)]); };
  for (int y = 0; y < half.y; ++y) {
    for (int x = 0; x < half.x; ++x) {
      const int left = x * 2;
      const int top = y * 2;
      for (int channel = 0; channel < 4; ++channel) {
        const int sum = at(left, top, channel) + at(left + step.x, top, channel) + at(left, top + step.y, channel) +
                        at(left + step.x, top + step.y, channel);
        // Adding 2 rounds to nearest: a sum of 3 gives 1, not 0.
        result.pixels[size_t((y * half.x + x) * 4 + channel)] = uint8_t((sum + 2) / 4);
      }
    }
  }
  return result;
}

Texture repaintable(std::function<Texture()> paint) {
  Texture texture = paint();
  // Repainting yields the bitmap alone; wrap and mipmaps stay as first painted.
  texture.repaint = [paint = std::move(paint)] { return paint().bitmap; };
  return texture;
}

}  // namespace cc
