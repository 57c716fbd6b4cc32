/*
 * Smooth pseudo-random motion. A hash gives each whole number a slope, gradient noise blends the
 * slopes at both ends of a cell, and octaves of that are summed. The component advances one time
 * per axis and adds the noise to the rest pose, never to the present pose, so errors do not build
 * up.
 */
#include "platform/scene/noise.h"

#include "platform/scene/random.h"

namespace cc {
namespace {

constexpr float kTimeOffsetRange = 10000;
constexpr float kToUnitRange = 1 / 0.75f;

// Zero at each whole x, because each slope is multiplied by the distance from its own corner.
// Between slopes 1.5 and -1.5 the middle gives mix(0.75, 0.75, 0.5) = 0.75.
float gradientNoise(float x) {
  const float cell = std::floor(x);
  const float t = x - cell;
  const auto slope = [&](int corner) { return hashNoise(0, int(cell) + corner) < 0.5f ? -1.5f : 1.5f; };
  return glm::mix(slope(0) * t, slope(1) * (t - 1), t * t * t * (t * (t * 6 - 15) + 10));
}

vec3 randomOffsets() {
  const auto draw = [] { return Random::range(-kTimeOffsetRange, kTimeOffsetRange); };
  return {draw(), draw(), draw()};
}

}  // namespace

float hashNoise(int seed, int index) {
  uint32_t bits = uint32_t(seed) * 0x9e3779b9u + uint32_t(index) + 0x7f4a7c15u;
  bits = (bits ^ bits >> 16) * 0x7feb352du;
  bits = (bits ^ bits >> 15) * 0x846ca68bu;
  return float((bits ^ bits >> 16) >> 8) / float(1 << 24);
}

float fractalNoise(float x, int octaves) {
  float sum = 0;
  for (float height = 0.5f; octaves > 0; --octaves, height /= 2, x *= 2) sum += height * gradientNoise(x);
  return sum;
}

void NoiseMotion::ReCapturetransform() {
  restPosition_ = object()->localPosition();
  restRotation_ = object()->localRotation();
  positionTimes_ = randomOffsets();
  rotationTimes_ = randomOffsets();
}

// Const, yet it advances the caller's times, so call it once a frame for each triple. The axes
// share one noise curve and differ only by their random starting times.
vec3 NoiseMotion::sample(vec3& times, float frequency) const {
  times += frequency * Time::deltaTime();
  return kToUnitRange *
         vec3(fractalNoise(times.x, octaves), fractalNoise(times.y, octaves), fractalNoise(times.z, octaves));
}

void NoiseMotion::Update() {
  if (positionNoise) {
    object()->setLocalPosition(restPosition_ + sample(positionTimes_, positionFrequency) * positionAmplitude);
  }
  if (rotationNoise) {
    object()->setLocalRotation(restRotation_ *
                               fromEuler(sample(rotationTimes_, rotationFrequency) * rotationAmplitude));
  }
}

}  // namespace cc
