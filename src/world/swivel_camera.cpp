/*
 * Eases the target's pitch and yaw towards the touch inputs, then turns the camera to look at it.
 */
#include "world/swivel_camera.h"

#include "platform/input/input.h"

namespace cc {

void MainMenuCamera::LateUpdate() {
  if (!input::button("TouchButton")) return;
  const vec3 angles = target->eulerAngles();
  // The signed pitch lets the clamp work across zero: 350 degrees becomes -10.
  const vec3 current{deltaAngle(0, angles.x), angles.y, 0};
  const vec3 wanted{std::clamp(current.x + inputX, minX, maxX), current.y + inputY, 0};
  target->setEulerAngles(approach(current, wanted, rotationDamping * Time::deltaTime()));
  object()->lookAt(target->precisePosition());
}

}  // namespace cc
