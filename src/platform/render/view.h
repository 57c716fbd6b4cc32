#pragma once

#include <array>

#include "platform/base/math.h"

namespace cc {

class Object;

// What a camera takes in. It works in scene space: the world's axes with the origin at the eye.
class View {
 public:
  struct Lens {
    float fieldOfView;
    float aspect;
    float near;
    float far;
  };

  View(dvec3 eye, quat rotation, const Lens& lens, float bend);

  dvec3 eye() const { return eye_; }
  const mat3& axes() const { return axes_; }
  const mat4& viewProjection() const { return viewProjection_; }

  vec3 toScene(dvec3 place) const { return vec3(place - eye_); }
  // From an object's own space.
  mat4 toScene(const Object& object) const;
  // Whether any of a box in scene space may be in the picture.
  bool sees(Bounds box) const;
  // Turns scene space upside down about the world's y = 0.
  mat4 mirror() const;

 private:
  dvec3 eye_;
  mat3 axes_;
  mat4 viewProjection_;
  std::array<vec4, 6> planes_;
  float bend_;
};

// The axis-aligned box around a transformed one.
Bounds transformed(const Bounds& bounds, const mat4& transform);

}  // namespace cc
