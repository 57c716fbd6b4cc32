#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/gpu_slot.h"

namespace cc {

// Pixels in memory: premultiplied RGBA bytes, top row first. Texture coordinate (0, 0) is the top left corner.
struct Bitmap {
  ivec2 size{0};
  std::vector<uint8_t> pixels;

  void savePng(const std::filesystem::path& file) const;
  // Half the size, each side rounded down but never below 1: each pixel is the mean of the two by two it covers.
  Bitmap halved() const;
};

// Any thread may build one. Set `gpu.stale` after changing its pixels.
struct Texture {
  enum class Wrap { Clamp, Repeat };

  // The pixels of one that can be painted again are let go once the renderer holds a copy; only another renderer
  // has them painted anew. Nothing may then read them.
  mutable Bitmap bitmap;
  Wrap wrap = Wrap::Clamp;
  bool mipmaps = false;
  std::function<Bitmap()> repaint;
  GpuSlot gpu;
};

// Square faces in the order +x, -x, +y, -y, +z, -z.
struct CubeMap {
  std::array<Bitmap, 6> faces;
  GpuSlot gpu;
};

// What `paint` makes, which it will make again whenever a renderer needs the pixels.
Texture repaintable(std::function<Texture()> paint);

using TexturePtr = std::shared_ptr<Texture>;
using CubeMapPtr = std::shared_ptr<CubeMap>;

}  // namespace cc
