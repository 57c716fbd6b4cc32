#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace cc {

class SpriteBatch;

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

  void draw(SpriteBatch& batch) const;

 private:
  struct Point {
    dvec3 position;
    double born;
    bool joined;  // to the point before it
  };

  int order() const override { return kLate * 2; }
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  std::vector<Point> points_;  // oldest first
  bool wasEmitting_ = false;
};

}  // namespace cc
