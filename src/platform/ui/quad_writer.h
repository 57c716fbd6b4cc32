#pragma once

#include <span>

#include "platform/render/overlay.h"
#include "platform/ui/display_list.h"

namespace cc {

// Keeps the points p with dot(normal, p) >= distance.
struct HalfPlane {
  vec2 normal;
  float distance;
};

// Adds one item's textured rectangles to the overlay, joining the last batch where it can.
struct QuadWriter {
  Overlay& overlay;
  Placement placement;
  Rect clip;
  Color color{1};
  bool additive = false;
  MaterialPtr material;

  // `uv.min` is the texture's top left corner. The rectangle and the cuts are in the item's own space.
  void write(const Rect& rect, const TexturePtr& texture, const Rect& uv, std::span<const HalfPlane> cuts = {}) const;
};

}  // namespace cc
