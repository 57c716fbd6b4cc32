/*
 * Holds a camera's matrices and culling planes with the eye as origin, so positions lose their
 * large world offset in doubles before becoming floats.
 */
#include "platform/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/component.h"

namespace cc {
namespace {

constexpr float kBendStart = 15;  // as in common.glsl

// Nothing up to 15, then quadratic: a bend of 0.01 at distance 25 shifts by 1.
float bendShift(float bend, float distance) {
  const float along = std::max(distance - kBendStart, 0.f);
  return bend * along * along;
}

}  // namespace

View::View(dvec3 eye, quat rotation, const Lens& lens, float bend) : eye_(eye), axes_(rotation), bend_(bend) {
  // The transpose of a rotation is its inverse. No translation is needed with the eye at the
  // origin.
  viewProjection_ =
      glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), lens.aspect, lens.near, lens.far) * mat4(transpose(axes_));
  const mat4 rows = transpose(viewProjection_);
  for (int axis = 0; axis < 3; ++axis) {
    // Inside means -w <= x, y, z <= w in clip space, so each plane is positive inside. They are
    // not normalized, as sees() needs just the sign.
    planes_[axis * 2] = rows[3] + rows[axis];
    planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

mat4 View::toScene(const Object& object) const {
  mat4 model(object.basis());
  model[3] = vec4(toScene(object.precisePosition()), 1);
  return model;
}

bool View::sees(Bounds box) const {
  // The shift is monotonic in distance, so the nearest and farthest z bound it. For z from 25 to
  // 35 and bend 0.01, min.x gains 1 and max.x gains 4.
  const float nearest = bendShift(bend_, std::abs(std::clamp(0.f, box.min.z, box.max.z)));
  const float farthest = bendShift(bend_, std::max(-box.min.z, box.max.z));
  box.min.x += std::min(nearest, farthest);
  box.max.x += std::max(nearest, farthest);

  const vec3 center = box.center();
  const vec3 half = box.size() * 0.5f;
  // Tests the corner farthest along each plane's normal, so a box outside the picture near a
  // corner may still pass.
  return std::ranges::all_of(
      planes_, [&](vec4 plane) { return dot(vec3(plane), center) + dot(abs(vec3(plane)), half) + plane.w >= 0; });
}

mat4 View::mirror() const {
  mat4 flip(1);
  flip[1].y = -1;
  // With the eye at height 3 the world's zero is at -3, and 3 - 6 keeps it there.
  flip[3].y = float(-2 * eye_.y);
  return flip;
}

Bounds transformed(const Bounds& bounds, const mat4& transform) {
  const vec3 center(transform * vec4(bounds.center(), 1));
  const mat3 reach(abs(vec3(transform[0])), abs(vec3(transform[1])), abs(vec3(transform[2])));
  const vec3 half = reach * bounds.size() * 0.5f;
  return {center - half, center + half};
}

}  // namespace cc
