#pragma once

#include <vector>

#include "platform/render/material.h"

namespace cc {

// Flat triangles drawn over the scene at the window's full resolution, in pixels from its top left corner.
struct Overlay {
  struct Vertex {
    vec2 position;
    vec2 uv;
    Color color;  // premultiplied; alpha 0 adds light
  };

  struct Batch {
    TexturePtr texture;    // empty: white
    MaterialPtr material;  // empty: texture times colour. The shader kBackgroundBlur blurs what lies behind.
    Rect clip;
    size_t vertexCount = 0;  // three per triangle, following the previous batch's
  };

  static constexpr const char* kBackgroundBlur = "Plovix/Menu/SimpleGrabPassBlur";

  vec2 size{0};
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  bool hidesScene = false;  // something opaque covers the whole window, so the scene need not be drawn
};

}  // namespace cc
