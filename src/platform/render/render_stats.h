/*
 * Counts for one picture, both zero when nothing was drawn.
 */
#pragma once

namespace cc {

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace cc
