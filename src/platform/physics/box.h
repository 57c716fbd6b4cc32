#pragma once

#include <optional>
#include <vector>

#include "platform/physics/bullet_math.h"

namespace cc {

class Collider;

// A collider's shape where it stands in the world.
struct Box {
  struct Crossing {
    double distance;
    btVector3 normal;
  };

  struct Point {
    btVector3 position;
    btVector3 normal;  // from the other box toward this one
    double gap;        // negative where they overlap
  };

  btTransform pose;
  btVector3 half;

  static Box of(const Collider& collider);

  Box grown(double margin) const { return {pose, half + btVector3(margin, margin, margin)}; }
  Box moved(const btVector3& offset) const { return {btTransform(pose.getBasis(), pose.getOrigin() + offset), half}; }
  // Half the size of its axis-aligned bounds.
  btVector3 reach() const { return pose.getBasis().absolute() * half; }

  // Where a ray from outside first meets it. `direction` is a unit vector.
  std::optional<Crossing> crossedBy(const btVector3& origin, const btVector3& direction, double length) const;
  // The fraction of `motion` after which it first overlaps the other box.
  std::optional<double> firstOverlap(const Box& other, const btVector3& motion) const;
  // The corners of the patch in which the two come within `margin` of each other.
  std::vector<Point> pointsNear(const Box& other, double margin) const;
};

}  // namespace cc
