#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace cc {

class WVB_CarControllerV3;

// Shakes a part of a racing drag car, the harder the higher it revs.
class ObjectShake : public Component {
 public:
  float shake_intensity = 0.3f;

 private:
  void Start() override;
  void Update() override;

  Ref<WVB_CarControllerV3> car_;
  vec3 restPosition_{0};
  quat restRotation_{1, 0, 0, 0};
};

// Sweeps the reflections over a drag car's paint, the faster the higher its gear.
class SetRotation : public Component {
 public:
  MaterialPtr paint;

 private:
  void Start() override;
  void LateUpdate() override;

  Ref<WVB_CarControllerV3> car_;
  float speed_ = 0;
  float racingSeconds_ = 0;
};

// Turns the camera point to the opponent while that is close, which keeps both cars in the picture.
class lookat : public Component {
  void Start() override;
  void LateUpdate() override;

  Ref<Object> enemy_;
};

}  // namespace cc
