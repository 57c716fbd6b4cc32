#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Lengths are metres and angles degrees; positive yaw turns right.
namespace cc {

using glm::dvec3;
using glm::ivec2;
using glm::mat3;
using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline const vec3 kRight{1, 0, 0};
inline const vec3 kUp{0, 1, 0};
inline const vec3 kForward{0, 0, 1};
inline const quat kNoRotation{1, 0, 0, 0};

// Red, green, blue and alpha as the screen shows them, each 0..1, not premultiplied.
using Color = vec4;

inline Color rgb(uint32_t hex, float alpha = 1) {
  return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}
inline Color withAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

inline float clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Moves from `from` toward `to` by a fraction that is clamped to 0..1.
template <class T>
T approach(const T& from, const T& to, float fraction) {
  return from + (to - from) * clamp01(fraction);
}

// Both move by at most `maxStep` and never overshoot.
float moveTowards(float from, float to, float maxStep);
vec3 moveTowards(vec3 from, vec3 to, float maxStep);

// A triangle wave that rises from 0 to `length` and falls back.
float pingPong(float time, float length);
// The shortest turn between two angles, -180..180.
float deltaAngle(float from, float to);

// Euler angles apply z, then x, then y, and read back in 0..360.
quat fromEuler(vec3 degrees);
vec3 toEuler(quat rotation);
quat angleAxis(float degrees, vec3 axis);
quat lookRotation(vec3 forward, vec3 up = kUp);

float angleBetween(vec3 a, vec3 b);
// Rotations whose dot product exceeds 0.999999 count as equal.
float angleBetween(quat a, quat b);
// Both clamp the fraction. Vectors turn along the arc while their length changes linearly.
quat slerp(quat from, quat to, float fraction);
vec3 slerp(vec3 from, vec3 to, float fraction);
// The unit vector, or zero for a vector too short to have a direction.
vec3 normalizedOrZero(vec3 vector);

// An axis-aligned box.
struct Bounds {
  vec3 min{0};
  vec3 max{0};

  vec3 center() const { return (min + max) * 0.5f; }
  vec3 size() const { return max - min; }
  vec3 closestPoint(vec3 point) const { return glm::clamp(point, min, max); }
  bool contains(vec3 point) const { return closestPoint(point) == point; }
};

struct Rect {
  vec2 min{0};
  vec2 max{0};

  vec2 center() const { return (min + max) * 0.5f; }
  vec2 size() const { return max - min; }
  bool contains(vec2 point) const { return glm::clamp(point, min, max) == point; }
};

}  // namespace cc
