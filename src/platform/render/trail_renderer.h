#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace cc {

// A ribbon along the path that its object took.
class TrailRenderer : public Component {
 public:
  float time = 1;  // seconds that a point lasts
  float startWidth = 0.2f;
  float endWidth = 0;
  Color startColor{1};
  Color endColor{1, 1, 1, 0};
  Blend blend = Blend::Additive;
  bool flat = false;  // lies on the ground, as a skid mark does, in place of facing the camera
  bool emitting = true;

  void clear();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace cc
