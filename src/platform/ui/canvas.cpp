/*
 * Derives the scale between window pixels and canvas units, and lists the canvases that are
 * enabled.
 */
#include "platform/ui/canvas.h"

#include "platform/render/screen.h"
#include "platform/ui/canvas_system.h"

namespace cc {
namespace {

vec2 windowPixels() { return glm::max(screen::size(), 1); }

}  // namespace

vec2 Canvas::size() { return windowPixels() / pixelsPerUnit(); }

float Canvas::pixelsPerUnit() {
  const vec2 ratio = windowPixels() / kReferenceSize;
  // The tighter side decides: 1920 x 1440 pixels give 1.5 and 2, so the scale is 1.5 and the
  // canvas 1280 x 960.
  return std::min(ratio.x, ratio.y);
}

void Canvas::OnEnable() {
  engine().system<CanvasSystem>();
  LiveList<Canvas>::join(this);
}

void Canvas::OnDisable() { LiveList<Canvas>::leave(this); }

}  // namespace cc
