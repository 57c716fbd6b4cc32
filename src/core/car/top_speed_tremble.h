#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"

namespace cc {

class WVB_CarControllerV3;

// Makes a part of a car tremble while the car is at its top speed.
class ObjectShakeDravo : public Component {
 public:
  bool _enablePositionNoise = true;
  float _positionFrequency = 0.5f;
  float _positionAmplitude = 0.1f;
  vec3 _positionScale{1};
  int _positionFractalLevel = 3;

 private:
  void OnEnable() override { restPosition_ = object()->localPosition(); }
  void Start() override;
  void LateUpdate() override;

  static inline Static<int> nextSeed_{0};

  Ref<WVB_CarControllerV3> car_;
  vec3 restPosition_{0};
  vec3 times_{0};
};

}  // namespace cc
