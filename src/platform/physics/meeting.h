#pragma once

#include "platform/physics/body.h"
#include "platform/physics/box.h"
#include "platform/physics/collider.h"

namespace cc {

// An enabled collider, with its place at the start of the step.
struct Shape {
  Collider* collider;
  uint64_t serial;
  Body* body = nullptr;
  Box box;
  btVector3 motion;    // during the step, if nothing stops it
  btVector3 min, max;  // of all that it sweeps
  int layer = 0;
};

// Two colliders that touch during a step.
struct Meeting {
  struct Point {
    btVector3 fromCenter[2];  // from each side's centre of mass, or from the world's origin when it has no body
    btVector3 normal;         // toward the first side
    double gap;
  };

  const Shape* sides[2];
  bool isTrigger;
  btVector3 relativeVelocity{0, 0, 0};  // of the second side as the first sees it, before the hit
  std::vector<Point> points;
};

// Looks along the whole of both shapes' motions. A solid meeting also tells the bodies when it happens.
std::optional<Meeting> findMeeting(const Shape& first, const Shape& second, double step);

// Changes the bodies' velocities so that the solid meetings stop them, and eases overlapping ones apart.
void solveContacts(const std::vector<Meeting>& meetings, double step);

}  // namespace cc
