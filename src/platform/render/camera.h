#pragma once

#include "platform/scene/component.h"

namespace cc {

class View;

// Looks along its object's forward axis. Of the enabled cameras, the one with the greatest depth is drawn.
class Camera : public Component {
 public:
  static constexpr const char* kMainTag = "MainCamera";

  float fieldOfView = 50;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 250;
  int depth = 0;
  Color background{0, 0, 0, 1};
  uint32_t cullingMask = ~0u;  // one bit per layer

  // The camera on the active object tagged kMainTag, even while the component is disabled.
  static Ref<Camera> main();
  // The camera whose picture is on screen.
  static Ref<Camera> showing();

  // x and y run 0..1 from the bottom left of the screen; z is the distance in front of the camera.
  vec3 worldToViewport(vec3 point) const;

  View view(ivec2 pictureSize) const;
  bool shows(int layer) const { return cullingMask >> layer & 1; }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Streaks the edges of its camera's picture while enabled.
class MotionBlur : public Component {
 public:
  float amount = 0.5f;
};

}  // namespace cc
