#pragma once

#include "platform/scene/component.h"

namespace cc {

// A repeatable number in 0..1 for each pair.
float hashNoise(int seed, int index);
// Gradient noise summed over octaves, each of half the height of the last; within -0.75..0.75 and 0 on average.
float fractalNoise(float x, int octaves);

// Lets its object wander about a rest pose, which it takes when it is enabled.
class NoiseMotion : public Component {
 public:
  bool positionNoise = true;
  bool rotationNoise = true;
  float positionFrequency = 0.2f;
  float rotationFrequency = 0.2f;
  vec3 positionAmplitude{0.5f};  // metres
  vec3 rotationAmplitude{10};    // degrees
  int octaves = 3;

  // Takes the present local pose as the rest pose and starts the noise afresh.
  void ReCapturetransform();

 private:
  void OnEnable() override { ReCapturetransform(); }
  void Update() override;
  vec3 sample(vec3& times, float frequency) const;

  vec3 restPosition_{0};
  quat restRotation_{1, 0, 0, 0};
  vec3 positionTimes_{0};
  vec3 rotationTimes_{0};
};

}  // namespace cc
