#pragma once

#include <functional>
#include <string>

#include "platform/render/texture.h"

namespace cc {

class Painter;

// A picture kept as the way to paint it. The canvas paints it when it is first seen, at the size that it has on
// screen, so it is sharp in any window and costs nothing until then.
struct Drawing {
  std::string key;  // drawings with equal keys look the same
  // Paints from (0, 0) to `size`, y down.
  std::function<void(Painter&, vec2 size)> paint;
  vec2 shape{0};        // when set, `size` is always this, and the result is fitted into the rectangle undistorted
  float margin = 0;     // room for glows and shadows around the rectangle
  vec2 slice{0};        // when set for an axis, this much of each end keeps its size and the middle is stretched
  ivec2 softPixels{0};  // when set, it is painted once at this size and stretched: for large blurry things
  bool opaque = false;
};

// What an Image shows: a texture, a drawing, or with neither plain white.
struct Sprite {
  TexturePtr texture;
  std::shared_ptr<const Drawing> drawing;

  bool operator==(const Sprite& other) const {
    return texture == other.texture &&
           (drawing && other.drawing ? drawing->key == other.drawing->key : drawing == other.drawing);
  }
};

inline Sprite spriteOf(Drawing drawing) { return {.drawing = std::make_shared<Drawing>(std::move(drawing))}; }

}  // namespace cc
