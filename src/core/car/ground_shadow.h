#pragma once

#include "platform/scene/component.h"

namespace cc {

// Leaves a car's shadow on the road while the model, whose origin is this object, flies above it.
class GroundShadow : public Component {
 public:
  Ref<Object> shadow;

 private:
  void Start() override { restPosition_ = shadow->localPosition(); }
  void LateUpdate() override;

  vec3 restPosition_{0};
};

}  // namespace cc
