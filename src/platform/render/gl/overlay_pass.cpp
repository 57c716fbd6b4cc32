/*
 * Draws the overlay onto the window in batches. All vertices are uploaded together and each batch
 * takes the next run of them, so batches must stand in the order of their vertices. A batch with a
 * background blur has the window blurred first, then draws with that picture.
 */
#include "platform/render/gl/overlay_pass.h"

namespace cc::gl {
namespace {

void clipTo(const Rect& clip, vec2 overlaySize, ivec2 windowSize) {
  const vec2 scale = vec2(windowSize) / overlaySize;
  const ivec2 from(round(clamp(clip.min, vec2(0), overlaySize) * scale));
  // A clip wholly outside the overlay shrinks to an empty box; a negative size would be a GL
  // error.
  const ivec2 to = max(from, ivec2(round(clamp(clip.max, vec2(0), overlaySize) * scale)));
  glEnable(GL_SCISSOR_TEST);
  // The overlay counts down from the top, GL up from the bottom: in a window 600 high, a clip from
  // 100 to 250 starts at 350.
  glScissor(from.x, windowSize.y - to.y, to.x - from.x, to.y - from.y);
}

}  // namespace

OverlayPass::OverlayPass(Device& device, ScreenPass& effects) : device_(device), effects_(effects) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // The vertex array remembers the buffer and layout, so later uploads need not set them again.
  setAttribute(0, 2, sizeof(Overlay::Vertex), offsetof(Overlay::Vertex, position));
  setAttribute(1, 2, sizeof(Overlay::Vertex), offsetof(Overlay::Vertex, uv));
  setAttribute(2, 4, sizeof(Overlay::Vertex), offsetof(Overlay::Vertex, color));
}

void OverlayPass::draw(const Overlay& overlay, const Target& window) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(overlay.vertices.size() * sizeof(Overlay::Vertex)), overlay.vertices.data(),
               GL_STREAM_DRAW);
  size_t first = 0;
  for (const Overlay::Batch& batch : overlay.batches) {
    device_.use(materialOf(batch, window).set("_Size", vec4(overlay.size, 0, 0)));
    // Comes after the material, since preparing a blur may leave another target bound.
    window.drawInto();
    clipTo(batch.clip, overlay.size, window.size());
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(batch.vertexCount));
    // Left on, it would also cut off later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    device_.count(batch.vertexCount);
    first += batch.vertexCount;
  }
}

Material OverlayPass::materialOf(const Overlay::Batch& batch, const Target& window) {
  Material material{.shader = "overlay", .blend = Blend::Alpha};
  if (batch.material && batch.material->shader == Overlay::kBackgroundBlur) {
    material.shader = "overlay_blur";
    material.values = batch.material->values;
    effects_.blur(window, material.number("_Distortion")).bindTexture(kScreenUnit);
  }
  // Set after the values are copied, so the batch's own texture wins.
  material.set("_MainTex", batch.texture);
  return material;
}

}  // namespace cc::gl
