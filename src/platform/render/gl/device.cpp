/*
 * Makes a material current, draws indexed triangles with it and keeps the counts of both indexed
 * and other draws.
 */
#include "platform/render/gl/device.h"

namespace cc::gl {

const Program& Device::use(const Material& material, bool shadows) {
  const Program& program = programs.of(material, shadows);
  program.use(material, uploads);
  setEnabled(GL_BLEND, material.blend != Blend::Opaque);
  if (material.blend == Blend::Additive) {
    // Adds the colour but leaves the target's alpha as it was.
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  return program;
}

void Device::draw(const Mesh& mesh, size_t firstIndex, size_t indexCount) {
  uploads.bind(mesh);
  // The offset is in bytes: index 6 starts at 24.
  glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
  count(indexCount);
}

void Device::count(size_t vertices) {
  ++stats.drawCalls;
  stats.triangles += int(vertices / 3);
}

void setEnabled(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

}  // namespace cc::gl
