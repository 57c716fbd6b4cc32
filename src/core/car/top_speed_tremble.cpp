/*
 * Shakes a part around its rest position with fractal noise, on three axes that each run on their
 * own clock. Start sets the clocks apart, and LateUpdate advances them only while the car is at
 * top speed and outside a checkpoint.
 */
#include "core/car/top_speed_tremble.h"

#include "core/car/car_controller.h"
#include "garage/check_point.h"
#include "platform/scene/noise.h"

namespace cc {
namespace {

constexpr float kEarliestTime = -10000;
constexpr float kNoiseToUnit = 4.f / 3;

}  // namespace

void ObjectShakeDravo::Start() {
  car_ = object()->getInParent<WVB_CarControllerV3>();
  // A new seed for each part keeps the parts from trembling in step.
  const int seed = (*nextSeed_)++;
  for (int axis = 0; axis < 3; ++axis) times_[axis] = kEarliestTime * hashNoise(seed, axis);
}

void ObjectShakeDravo::LateUpdate() {
  if (!_enablePositionNoise || !car_ || car_->speed < car_->maxspeed || CheckPoint::insideCheckPoint) return;
  times_ += Time::deltaTime() * _positionFrequency;
  vec3 noise;
  for (int axis = 0; axis < 3; ++axis) noise[axis] = fractalNoise(times_[axis], _positionFractalLevel);
  // The offset is added to the rest position and not to the current one, so the part cannot wander
  // off. At the default amplitude, noise of 0.75 moves it by 0.1.
  object()->setLocalPosition(restPosition_ + noise * _positionScale * _positionAmplitude * kNoiseToUnit);
}

}  // namespace cc
