/*
 * Orbits a target by turning the camera first and then placing it behind its own forward axis.
 * Each frame zoom() settles the distance, turn() the rotation, and placeOnSphere() derives the
 * position from both. An extra offset, stray_, fades out so that control can be taken over from
 * any position.
 */
#include "garage/camera_rotate.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"

namespace cc {
namespace {

constexpr float kFrameStep = 0.02f;
constexpr float kFirstYaw = 225, kFirstPitch = 14;
constexpr float kIdleEasing = 0.05f;
constexpr float kNearestGap = 3.2f, kWidestGap = 3.6f;
constexpr float kGapClosingRate = 0.2f;  // of the distance, a second
constexpr float kRayLength = 100;

float ClampAngle(float angle, float min, float max) {
  // Unwinds one full turn at most: 370 becomes 10, but 800 becomes 440 and is then cut to the
  // maximum.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

}  // namespace

void CameraRotate::InitializeCamera() {
  currentDistance = desiredDistance = averageDistance;
  xDeg = kFirstYaw;
  yDeg = kFirstPitch;
  stray_ = vec3(0);
}

void CameraRotate::resumeFromHere() {
  // Uses the present rotation and distance, so sphere plus offset equals the present position.
  stray_ = object()->position() - placeOnSphere();
  setEnabled(true);
}

void CameraRotate::Update() {
  zoom();
  turn(input::button("TouchButton"));
  stray_ = approach(stray_, vec3(0), zoomDampening * kFrameStep);
  object()->setPosition(placeOnSphere() + stray_);
}

void CameraRotate::turn(bool held) {
  idleTimer = held ? 0 : idleTimer + kFrameStep;
  if (held) idleSmooth = 0;
  if (rotateOnOff > 0 && idleTimer > rotateOnOff) {
    // The gain feeds on itself, so circling starts gently: from 0 the first step is 0.02 * 0.05 =
    // 0.001, and later ones are larger up to a speed of 1.
    idleSmooth = clamp01(idleSmooth + (idleSmooth + kFrameStep) * kIdleEasing);
    xDeg += idleSmooth * kFrameStep;
  }
  yDeg = ClampAngle(yDeg, float(yMinLimit), float(yMaxLimit));
  // With a dampening of 5 a held frame covers 0.1 of the remaining turn, an idle one 0.2.
  const float easing = zoomDampening * kFrameStep * (held ? 1 : 2);
  object()->setRotation(slerp(object()->rotation(), fromEuler({yDeg, xDeg, 0}), easing));
}

void CameraRotate::zoom() {
  const auto hit = physics::raycast(rayOutObj->position(), rayOutObj->forward(), kRayLength);
  // When the ray hits nothing, the gap is measured to the world's origin.
  const float gap = glm::distance(object()->position(), hit ? hit->point : vec3(0));
  float growth = -input::axis("Mouse ScrollWheel") * kFrameStep * float(zoomSpeed);
  // Outside the 3.2 to 3.6 band the correction replaces the scroll input. At a gap of 3, a 0.02 s
  // frame grows a distance of 5 by 0.4% to 5.02.
  if (gap > kWidestGap) growth = -Time::deltaTime() * kGapClosingRate;
  if (gap < kNearestGap) growth = Time::deltaTime() * kGapClosingRate;
  desiredDistance = std::clamp(desiredDistance * (1 + growth), minDistance, maxDistance);
  currentDistance = approach(currentDistance, desiredDistance, zoomDampening * kFrameStep);
}

vec3 CameraRotate::placeOnSphere() const {
  return targetObject->position() -
         (object()->forward() * currentDistance + object()->right() * sideStep + targetOffset);
}

}  // namespace cc
