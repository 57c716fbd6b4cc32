#pragma once

#include <LinearMath/btTransform.h>

#include "platform/base/math.h"

// For the physics' own files only. Bullet takes our left-handed coordinates as they are.
namespace cc {

inline btVector3 toBullet(dvec3 v) { return {v.x, v.y, v.z}; }
inline btVector3 toBullet(vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBullet(quat q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }
inline dvec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline quat fromBullet(const btQuaternion& q) { return {float(q.w()), float(q.x()), float(q.y()), float(q.z())}; }

inline const btVector3 kNoMotion{0, 0, 0};

}  // namespace cc
