#pragma once

#include "platform/render/gl/program.h"
#include "platform/render/render_stats.h"

namespace cc::gl {

// What all passes share.
struct Device {
  Uploads uploads;
  Programs programs;
  RenderStats stats;

  // Makes the material's program, values and blending current.
  const Program& use(const Material& material, bool shadows = false);
  void draw(const Mesh& mesh, size_t firstIndex, size_t indexCount);
  void count(size_t vertices);
};

void setEnabled(GLenum capability, bool on);

}  // namespace cc::gl
