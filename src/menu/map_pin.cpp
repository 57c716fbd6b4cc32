/*
 * Projects a 3D point into the window each frame and puts the widget there.
 */
#include "menu/map_pin.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace cc {
namespace {

constexpr float kSmallest = 0.55f, kLargest = 1.15f;

}  // namespace

void MapPin::LateUpdate() {
  const Ref<Camera> camera = Camera::showing();
  if (!camera) return;
  const vec3 viewport = camera->worldToViewport(point->position());
  // Only the child is hidden, so this component goes on running and can show it again.
  shown->setActive(viewport.z > 0 && viewport.y > lowest && viewport.y < highest);
  if (viewport.z <= 0) return;
  const vec2 size = Canvas::size();
  object()->setLocalPosition({(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y, 0});
  // At twice the reference distance the ratio is 0.5, which is raised to 0.55.
  object()->setLocalScale(vec3(std::clamp(referenceDistance / viewport.z, kSmallest, kLargest)));
}

}  // namespace cc
