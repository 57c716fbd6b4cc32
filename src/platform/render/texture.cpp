#include "platform/render/texture.h"

#include <cairo.h>

#include "platform/base/error.h"

namespace cc {

void Bitmap::savePng(const std::filesystem::path& file) const {
  std::vector<uint32_t> words(pixels.size() / 4);
  for (size_t i = 0; i < words.size(); ++i) {
    const uint8_t* pixel = &pixels[i * 4];
    words[i] = uint32_t(pixel[3]) << 24 | pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<uint8_t*>(words.data()),
                                                                 CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw GameError(fmt::format("cannot write {}", file.string()));
}

Texture repaintable(std::function<Texture()> paint) {
  Texture texture = paint();
  texture.repaint = [paint = std::move(paint)] { return paint().bitmap; };
  return texture;
}

}  // namespace cc
