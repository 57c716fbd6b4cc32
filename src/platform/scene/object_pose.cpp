/*
 * Works out world poses on demand. Setters store local values and mark the subtree stale, and the
 * next read recomputes the pose, refreshing stale ancestors on the way. World setters first
 * convert into the parent's space, then take the same path.
 */
#include "platform/scene/object.h"

namespace cc {
namespace {

// An object scaled to nothing has no inverse; every point then maps to its origin.
glm::dmat3 inverseOrZero(const mat3& basis) {
  const glm::dmat3 precise(basis);
  return glm::determinant(precise) == 0 ? glm::dmat3(0) : glm::inverse(precise);
}

}  // namespace

void Object::computeWorld() const {
  const mat3 turn = glm::mat3_cast(localRotation_);
  // Scaling the columns applies the scale before the turn, along the object's own axes.
  const mat3 local(turn[0] * localScale_.x, turn[1] * localScale_.y, turn[2] * localScale_.z);
  const dvec3 offset = localPosition_ + dvec3(anchorOffset_, 0);
  if (parent_) {
    const WorldPose& above = parent_->world();
    world_ = {above.position + glm::dmat3(above.basis) * offset, above.rotation * localRotation_, above.basis * local};
  } else {
    world_ = {offset, localRotation_, local};
  }
  worldStale_ = false;
}

void Object::invalidateWorld() {
  // This holds because computeWorld() refreshes the parent first, so a fresh object never has a
  // stale ancestor. Code that clears worldStale_ in another way would break it.
  if (worldStale_) return;  // a stale object's descendants are stale already
  worldStale_ = true;
  for (const auto& child : children_) child->invalidateWorld();
}

void Object::setLocalPosition(vec3 position) {
  localPosition_ = position;
  invalidateWorld();
}

void Object::setLocalRotation(quat rotation) {
  localRotation_ = glm::normalize(rotation);
  invalidateWorld();
}

void Object::setLocalScale(vec3 scale) {
  localScale_ = scale;
  invalidateWorld();
}

void Object::setAnchorOffset(vec2 offset) {
  if (anchorOffset_ == offset) return;
  anchorOffset_ = offset;
  invalidateWorld();
}

void Object::setPrecisePosition(dvec3 position) {
  // Under an unrotated parent at x = 10 with scale 2, world x = 14 becomes (14 - 10) / 2 = 2. The
  // anchor offset is then taken off, since computeWorld() adds it again.
  if (parent_) position = inverseOrZero(parent_->basis()) * (position - parent_->precisePosition());
  localPosition_ = position - dvec3(anchorOffset_, 0);
  invalidateWorld();
}

void Object::setRotation(quat rotation) {
  // The conjugate is the inverse only for unit quaternions, which is why setLocalRotation()
  // normalizes.
  setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

// Multiplies axis by axis and ignores turns between the levels, so it is not the length of the
// basis columns when a turned child sits under an unevenly scaled parent.
vec3 Object::worldScale() const { return parent_ ? parent_->worldScale() * localScale_ : localScale_; }

vec3 Object::inverseTransformPoint(dvec3 point) const { return inverseOrZero(basis()) * (point - precisePosition()); }

}  // namespace cc
