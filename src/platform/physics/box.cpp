/*
 * Places oriented boxes in the world and tells when a ray or another moving box reaches them. Rays
 * and sweeps share Interval: each slab or separating axis narrows the span of times, and what is
 * left after the last one gives the answer. pointsNear leaves the contact patch to Bullet's box
 * detector, which hands its points to PointCollector.
 */
#include "platform/physics/box.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/physics/collider.h"

namespace cc {
namespace {

constexpr double kTiny = 1e-12;

// The times at which something moving is inside every slab that it has been tried against.
struct Interval {
  double enter = -BT_LARGE_FLOAT;
  double leave = BT_LARGE_FLOAT;

  // The slab spans -radius..radius. False once no time is left within 0..limit.
  bool narrow(double start, double speed, double radius, double limit) {
    // Without speed along the axis it is inside for all time or never, and the division below
    // would fail.
    if (std::abs(speed) < kTiny) return std::abs(start) <= radius;
    // Start -5, speed 2 and radius 1 enter at (-1 + 5) / 2 = 2 and leave at 2 + 2 / 2 = 3.
    const double toNearFace = (-std::copysign(radius, speed) - start) / speed;
    enter = std::max(enter, toNearFace);
    leave = std::min(leave, toNearFace + 2 * radius / std::abs(speed));
    return enter <= leave && enter <= limit && leave >= 0;
  }
};

double radiusAlong(const Box& box, const btVector3& axis) {
  // Half the length of the box's shadow on the axis. An axis that is not of unit length stretches
  // this, the offset and the motion alike, so the times stay right.
  return (axis * box.pose.getBasis()).absolute().dot(box.half);
}

struct PointCollector : btDiscreteCollisionDetectorInterface::Result {
  std::vector<Box::Point> points;

  void setShapeIdentifiersA(int, int) override {}
  void setShapeIdentifiersB(int, int) override {}
  void addContactPoint(const btVector3& normal, const btVector3& position, btScalar gap) override {
    points.push_back({position, normal, gap});
  }
};

}  // namespace

Box Box::of(const Collider& collider) {
  const Object& object = *collider.object();
  const mat3& basis = object.basis();
  const vec3 scale(glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2]));
  const dvec3 center = object.precisePosition() + dvec3(basis * collider.center);
  return {btTransform(toBullet(object.rotation()), toBullet(center)), toBullet(glm::abs(collider.size) * scale * 0.5f)};
}

std::optional<Box::Crossing> Box::crossedBy(const btVector3& origin, const btVector3& direction, double length) const {
  const btVector3 start = pose.invXform(origin);
  const btVector3 heading = direction * pose.getBasis();
  Interval inside;
  int face = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const double before = inside.enter;
    if (!inside.narrow(start[axis], heading[axis], half[axis], length)) return {};
    // The ray is inside the box once it is in all three slabs, so the face it meets belongs to the
    // slab entered last.
    if (inside.enter > before) face = axis;
  }
  // A negative entry means that the ray starts inside.
  if (inside.enter < 0) return {};
  return Crossing{inside.enter, pose.getBasis().getColumn(face) * -std::copysign(1.0, heading[face])};
}

// Two boxes overlap exactly while they do so along their six face normals and the nine products of their edges.
std::optional<double> Box::firstOverlap(const Box& other, const btVector3& motion) const {
  const btVector3 offset = pose.getOrigin() - other.pose.getOrigin();
  Interval overlap;
  const auto overlapsAlong = [&](const btVector3& axis) {
    // Parallel edges have a product near zero, which names no axis.
    return axis.length2() < kTiny ||
           overlap.narrow(offset.dot(axis), motion.dot(axis), radiusAlong(*this, axis) + radiusAlong(other, axis), 1);
  };
  for (int i = 0; i < 3; ++i) {
    const btVector3 edge = pose.getBasis().getColumn(i);
    if (!overlapsAlong(edge) || !overlapsAlong(other.pose.getBasis().getColumn(i))) return {};
    for (int j = 0; j < 3; ++j) {
      if (!overlapsAlong(edge.cross(other.pose.getBasis().getColumn(j)))) return {};
    }
  }
  // Boxes that overlap from the start entered in the past, which counts as 0.
  return std::max(overlap.enter, 0.0);
}

std::vector<Box::Point> Box::pointsNear(const Box& other, double margin) const {
  // The detector reports overlaps only, so this box is grown by the margin.
  const btBoxShape mine(grown(margin).half);
  const btBoxShape theirs(other.half);
  btDiscreteCollisionDetectorInterface::ClosestPointInput input;
  input.m_transformA = pose;
  input.m_transformB = other.pose;
  PointCollector collector;
  btBoxBoxDetector(&mine, &theirs).getClosestPoints(input, collector, nullptr);
  // Undoes the growth: faces 0.005 apart with a margin of 0.02 are reported as -0.015.
  for (Point& point : collector.points) point.gap += margin;
  return std::move(collector.points);
}

}  // namespace cc
