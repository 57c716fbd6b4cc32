#pragma once

#include "platform/scene/component.h"

namespace cc {

// Keeps the garage camera on a sphere round its target and circles slowly until the screen is touched.
class CameraRotate : public Component {
 public:
  Ref<Object> targetObject;
  Ref<Object> rayOutObj;  // the camera keeps a steady distance from what this looks at
  vec3 targetOffset{0};
  float sideStep = 0;  // metres to the camera's own left, which keeps the car clear of its figures
  float averageDistance = 5;
  float maxDistance = 20;
  float minDistance = 0.6f;
  int yMinLimit = -80;
  int yMaxLimit = 80;
  int zoomSpeed = 40;
  float zoomDampening = 5;
  float rotateOnOff = 1;  // idle time before circling; a frame counts 0.02

  float xDeg = 0;  // yaw
  float yDeg = 0;  // pitch
  float currentDistance = 0;

  void InitializeCamera();
  // Orbits on from wherever something else has left the camera, without a jump.
  void resumeFromHere();

 private:
  void Awake() override { InitializeCamera(); }
  void Update() override;
  void turn(bool held);
  void zoom();
  vec3 placeOnSphere() const;

  float desiredDistance = 0;
  float idleTimer = 0;
  float idleSmooth = 0;
  vec3 stray_{0};  // from the sphere, dying away
};

}  // namespace cc
