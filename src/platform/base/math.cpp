/*
 * Implements the scalar, vector and rotation helpers, taking and giving degrees and converting to
 * radians only around the trigonometric calls. normalizedOrZero() lets lookRotation() and the
 * vector slerp() notice directions that are too short or parallel and fall back instead of
 * normalizing a zero vector.
 */
#include "platform/base/math.h"

namespace cc {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kSameRotation = 0.999999f;

// Expects an angle from atan2, so one added turn is enough: -90 degrees becomes 270. A tiny
// negative angle can round to exactly 360 in the sum, which then becomes 0.
float wrapDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  const float wrapped = degrees < 0 ? degrees + 360 : degrees;
  return wrapped >= 360 ? 0 : wrapped;
}

}  // namespace

float moveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

vec3 moveTowards(vec3 from, vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float pingPong(float time, float length) {
  // The floor also handles negative times. With length 2, time 5 has phase 1 and gives 1, and time
  // -1 has phase 3 and also gives 1.
  const float phase = time - std::floor(time / (2 * length)) * 2 * length;
  return length - std::abs(phase - length);
}

// From 350 to 10 the difference is -340, whose remainder is 20.
float deltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

// The axis may have any length but zero, which would give NaN.
quat angleAxis(float degrees, vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

quat fromEuler(vec3 degrees) {
  return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) * angleAxis(degrees.z, kForward);
}

vec3 toEuler(quat rotation) {
  const mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // The length of the forward axis on the ground plane. It is never negative, so pitch stays
  // within -90..90 before wrapping: looking up by 30 degrees reads 330.
  const float level = std::hypot(m[2].x, m[2].z);
  const float pitch = std::atan2(-m[2].y, level);
  // Looking straight up or down, yaw and roll turn about the same axis; all of the turn goes to yaw.
  if (level < 1e-4f) return {wrapDegrees(pitch), wrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {wrapDegrees(pitch), wrapDegrees(std::atan2(m[2].x, m[2].z)), wrapDegrees(std::atan2(m[0].y, m[1].y))};
}

quat lookRotation(vec3 forward, vec3 up) {
  const vec3 z = normalizedOrZero(forward);
  if (z == vec3(0)) return kNoRotation;
  vec3 x = normalizedOrZero(glm::cross(up, z));
  // Here `up` is zero or parallel to forward. The replacement is whichever world axis is not close
  // to z, so the cross product cannot vanish.
  if (x == vec3(0)) x = glm::normalize(glm::cross(std::abs(z.y) > 0.5f ? kForward : kUp, z));
  return glm::quat_cast(mat3(x, glm::cross(z, x), z));
}

float angleBetween(vec3 a, vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

float angleBetween(quat a, quat b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The threshold
  // below also keeps a dot rounded above 1 away from acos.
  const float dot = std::abs(glm::dot(a, b));
  return dot > kSameRotation ? 0 : glm::degrees(2 * std::acos(dot));
}

quat slerp(quat from, quat to, float fraction) { return glm::normalize(glm::slerp(from, to, clamp01(fraction))); }

vec3 slerp(vec3 from, vec3 to, float fraction) {
  const vec3 axis = normalizedOrZero(glm::cross(normalizedOrZero(from), normalizedOrZero(to)));
  // Parallel, opposite or zero vectors define no single arc, so the result moves along the
  // straight line, through zero if they are opposite.
  if (axis == vec3(0)) return approach(from, to, fraction);
  const vec3 direction = angleAxis(angleBetween(from, to) * clamp01(fraction), axis) * glm::normalize(from);
  return direction * approach(glm::length(from), glm::length(to), fraction);
}

vec3 normalizedOrZero(vec3 vector) {
  const float length = glm::length(vector);
  return length > kShortestDirection ? vector / length : vec3(0);
}

}  // namespace cc
