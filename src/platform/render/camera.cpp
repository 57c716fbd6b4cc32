/*
 * Picks a camera, by tag or by depth among the enabled ones, and turns its pose and lens into the
 * view used for projecting points. Enabling and disabling keep the live list current.
 */
#include "platform/render/camera.h"

#include "platform/render/lighting.h"
#include "platform/render/screen.h"
#include "platform/render/view.h"

namespace cc {

Ref<Camera> Camera::main() {
  const Ref<Object> tagged = findWithTag(kMainTag);
  return tagged ? tagged->get<Camera>() : nullptr;
}

Ref<Camera> Camera::showing() {
  Camera* top = nullptr;
  for (Camera* camera : LiveList<Camera>::items) {
    // Among equal depths the later one in the list wins.
    if (!top || camera->depth >= top->depth) top = camera;
  }
  return top;
}

vec3 Camera::worldToViewport(vec3 point) const {
  const View seen = view(screen::size());
  const vec4 clip = seen.viewProjection() * vec4(seen.toScene(point), 1);
  // A point level with the camera cannot be divided by w, so it lands mid-screen. Otherwise -1..1
  // becomes 0..1.
  return {clip.w == 0 ? vec2(0.5f) : vec2(clip) / clip.w * 0.5f + 0.5f, clip.w};
}

View Camera::view(ivec2 pictureSize) const {
  const Atmosphere* air = Atmosphere::current();
  const View::Lens lens{fieldOfView, float(pictureSize.x) / pictureSize.y, nearClipPlane, farClipPlane};
  return {object()->precisePosition(), object()->rotation(), lens, air ? air->bend : 0};
}

void Camera::OnEnable() { LiveList<Camera>::join(this); }
void Camera::OnDisable() { LiveList<Camera>::leave(this); }

}  // namespace cc
