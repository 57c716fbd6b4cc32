#include "core/camera_start_blend.h"

#include "core/game_mode.h"
#include "core/smooth_follow.h"

namespace cc {
namespace {

// Starts and ends with neither speed nor acceleration.
float easeInOut(float t) { return t * t * t * (t * (6 * t - 15) + 10); }

}  // namespace

void CameraStartBlend::LateUpdate() {
  const SmoothFollow& camera = *follow;
  if (stage_ == Stage::Waiting && isGameMode(GameMode::Drag)) stage_ = Stage::Done;  // its cameras frame it their way
  if (stage_ == Stage::Waiting && camera.target) {
    if (SmoothFollow::gameStart && camera.testtt) begin();
    lastTarget_ = camera.target->precisePosition();
  }
  if (stage_ != Stage::Blending) return;
  const bool interrupted = !SmoothFollow::gameStart || SmoothFollow::gameOver || camera.height != lastHeight_;
  interrupted ? finish() : blend();
}

// The chase places the camera `distance` behind the point, at the damped height, looking at it. So the point goes
// where that pose is the fly-in's, and the height to where the damping holds the camera still.
void CameraStartBlend::begin() {
  SmoothFollow& camera = *follow;
  mount_ = camera.target->parent();
  mountRest_ = mount_->localPosition();
  restHeight_ = camera.height;

  // Where the fly-in would hold the camera in this frame: as far on as the car has come since the last.
  const Object& eye = *object();
  const dvec3 target = camera.target->precisePosition();
  const dvec3 vantage = eye.precisePosition() + (lastTarget_ ? target - *lastTarget_ : dvec3(0));
  const float pitch = glm::radians(eye.eulerAngles().x);
  const dvec3 point = vantage + dvec3(eye.forward()) * double(camera.distance / std::cos(pitch));
  mountLift_ = mount_->parent()->inverseTransformDirection(vec3(point - target));
  startHeight_ = float(vantage.y - point.y);

  stage_ = Stage::Blending;
  elapsed_ = 0;
  blend();
}

void CameraStartBlend::blend() {
  const float rest = easeInOut(clamp01(elapsed_ / seconds));
  elapsed_ += Time::deltaTime();
  mount_->setLocalPosition(mountRest_ + mountLift_ * (1 - rest));
  follow->height = lastHeight_ = startHeight_ + (restHeight_ - startHeight_) * rest;
  if (rest >= 1) finish();
}

void CameraStartBlend::finish() {
  mount_->setLocalPosition(mountRest_);
  if (follow->height == lastHeight_) follow->height = restHeight_;
  stage_ = Stage::Done;
}

}  // namespace cc
