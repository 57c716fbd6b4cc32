#pragma once

#include "platform/scene/component.h"

namespace cc {

// Jolts its object about the pose that it had when the shake began, dying away frame by frame.
class ObjectShake1 : public Component {
 public:
  float shake_intensity = 0.3f;
  float shake_decay = 0.002f;  // per frame

  void Shake();

 protected:
  bool inLocalSpace = false;

 private:
  void Update() override;

  float temp_shake_intensity = 0;
  vec3 originPosition{0};
  quat originRotation{1, 0, 0, 0};
};

// The same shake on the local pose.
class ObjectShakeDravo1 : public ObjectShake1 {
 public:
  ObjectShakeDravo1() { inLocalSpace = true; }
};

// The rotation with each of its four components moved by up to a fifth of `intensity`.
quat joltedRotation(quat rotation, float intensity);

}  // namespace cc
