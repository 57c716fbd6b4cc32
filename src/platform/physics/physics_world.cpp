/*
 * Holds the registered bodies, colliders and wheels and runs the step over them. prepareStep
 * records the poses to interpolate from and gathers ground_, the fixed solids that findGround
 * searches, so it has to precede simulate. simulate first gives the bodies their new velocities,
 * then finds and solves the meetings along the motions these imply, and moves the bodies only
 * after that. beginSteps and endSteps switch the objects between the true pose and the
 * interpolated one.
 */
#include "platform/physics/physics_world.h"

#include <LinearMath/btAabbUtil2.h>

#include "platform/physics/vehicle.h"
#include "platform/scene/world.h"

namespace cc {
namespace {

// Wider than the skin by which findMeeting grows a solid, so that the coarse test does not drop a
// pair that the exact one would accept.
constexpr double kBoundsMargin = 0.05;
constexpr double kSteepestGround = 0.7;  // a cosine; anything steeper is a wall

// Runs once the bodies have moved, so that each side's contact points lie on it where it now is.
TouchList::Touch describe(const Meeting& meeting) {
  TouchList::Touch touch{{meeting.sides[0]->serial, meeting.sides[1]->serial, meeting.isTrigger}};
  for (int side = 0; side < 2; ++side) {
    const Shape& own = *meeting.sides[side];
    // The meeting is told from the first side's view; the second sees velocity and normals
    // reversed.
    const double sign = side == 0 ? 1 : -1;
    const btVector3 center = own.body ? own.body->center() : kNoMotion;
    Collision& collision = touch.seenBy[side];
    collision.collider = meeting.sides[1 - side]->collider;
    collision.relativeVelocity = fromBullet(meeting.relativeVelocity * sign);
    for (const Meeting::Point& point : meeting.points) {
      collision.contacts.push_back({fromBullet(center + point.fromCenter[side]), fromBullet(point.normal * sign)});
    }
  }
  return touch;
}

}  // namespace

void PhysicsWorld::add(Rigidbody& rigidbody) {
  bodyByObject_[rigidbody.object().get()] = bodies_.emplace_back(std::make_unique<Body>(rigidbody)).get();
}

void PhysicsWorld::remove(Rigidbody& rigidbody) {
  bodyByObject_.erase(rigidbody.object().get());
  std::erase_if(bodies_, [&](const auto& body) { return &body->fields == &rigidbody; });
}

void PhysicsWorld::add(Collider& collider) {
  // Serials are not reused, so a collider built at a removed one's address is not taken for it.
  shapes_.push_back({&collider, ++lastSerial_, nullptr, Box::of(collider), kNoMotion, kNoMotion, kNoMotion});
}

void PhysicsWorld::remove(Collider& collider) {
  const auto shape = std::ranges::find(shapes_, &collider, &Shape::collider);
  if (shape == shapes_.end()) return;
  const uint64_t serial = shape->serial;
  shapes_.erase(shape);
  // The end of a scene is no exit: the calls would change statics that the next scene reads.
  if (World::current().unloading) touches_.clear();
  touches_.forget(serial);
}

Body* PhysicsWorld::bodyOf(Ref<Object> object) const {
  for (; object; object = object->parent()) {
    if (const auto entry = bodyByObject_.find(object.get()); entry != bodyByObject_.end()) return entry->second;
  }
  return nullptr;
}

void PhysicsWorld::setLayersMeet(int first, int second, bool meet) {
  for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
    uint32_t& apart = at(apart_, layer);
    // A set bit keeps two layers apart. Parting 1 and 3 sets bit 3 for layer 1 and bit 1 for layer
    // 3, so the answer is the same whichever is asked first.
    apart = meet ? apart & ~(1u << (other & 31)) : apart | 1u << (other & 31);
  }
}

std::optional<PhysicsWorld::Hit> PhysicsWorld::findGround(const btVector3& origin, const btVector3& direction,
                                                          double length, int layer) const {
  std::optional<Hit> nearest;
  for (const Shape& shape : ground_) {
    if (!layersMeet(layer, shape.layer)) continue;
    const auto crossing = shape.box.crossedBy(origin, direction, length);
    // Straight down onto a slope of 30 degrees this is 0.87 and counts, at 60 degrees it is 0.5
    // and does not. A rejected face leaves the length alone, so ground behind it can still be
    // found.
    if (crossing && -crossing->normal.dot(direction) > kSteepestGround) {
      nearest = Hit{shape.collider, *crossing};
      length = crossing->distance;
    }
  }
  return nearest;
}

void PhysicsWorld::beginSteps() {
  for (const auto& body : bodies_) {
    // The order matters here and in endSteps: show would overwrite a move that had not been
    // adopted.
    body->adoptMoves();
    body->show(1);
  }
}

void PhysicsWorld::prepareStep() {
  for (const auto& body : bodies_) {
    body->adoptMoves();
    body->rememberPose();
  }
  ground_.clear();
  for (const Shape& shape : shapes_) {
    Collider& collider = *shape.collider;
    if (collider.isTrigger || bodyOf(collider.object())) continue;
    ground_.push_back(shape);
    ground_.back().box = Box::of(collider);
    ground_.back().layer = collider.object()->layer;
  }
  for (WheelCollider* wheel : wheels_) Vehicle::probe(*wheel);
}

void PhysicsWorld::simulate(float step) {
  for (const auto& body : bodies_) {
    // prepareStep has remembered the old rotation, so a turn made since then is shown gradually.
    body->adoptMoves(Body::Turn::Smooth);
    body->accelerate(step);
  }
  rollWheels(step);
  placeShapes(step);
  const std::vector<Meeting> meetings = findMeetings(step);
  solveContacts(meetings, step);
  for (const auto& body : bodies_) body->advance(step);

  std::vector<TouchList::Touch> touches;
  for (const Meeting& meeting : meetings) touches.push_back(describe(meeting));
  std::ranges::sort(touches, {}, &TouchList::Touch::key);
  touches_.update(touches);
}

void PhysicsWorld::endSteps(float fractionOfNextStep) {
  for (const auto& body : bodies_) {
    body->adoptMoves();
    body->show(fractionOfNextStep);
  }
}

void PhysicsWorld::rollWheels(double step) {
  std::unordered_map<Body*, std::vector<WheelCollider*>> vehicles;  // they do not affect each other, so any order does
  for (WheelCollider* wheel : wheels_) {
    if (Body* body = bodyOf(wheel->object())) vehicles[body].push_back(wheel);
  }
  for (const auto& [body, wheels] : vehicles) Vehicle(*body, wheels, step).solve();
}

void PhysicsWorld::placeShapes(double step) {
  for (Shape& shape : shapes_) {
    const Ref<Object> object = shape.collider->object();
    shape.layer = object->layer;
    shape.body = bodyOf(object);
    shape.box = Box::of(*shape.collider);
    shape.motion = shape.body ? shape.body->bullet.getLinearVelocity() * step : kNoMotion;
    // Halfway along the motion, with half the motion added to the reach. Half size 1 and motion 4
    // from 0 span -1.05 to 5.05.
    const btVector3 middle = shape.box.pose.getOrigin() + shape.motion / 2;
    const btVector3 reach = shape.box.grown(kBoundsMargin).reach() + shape.motion.absolute() / 2;
    shape.min = middle - reach;
    shape.max = middle + reach;
  }
}

// Sweeps along z, comparing each shape only with those that begin before it ends.
std::vector<Meeting> PhysicsWorld::findMeetings(double step) const {
  std::vector<const Shape*> sorted;
  sorted.reserve(shapes_.size());
  for (const Shape& shape : shapes_) {
    // A NaN among the keys would break the order that sorting relies on.
    if (std::isfinite(shape.min.z())) sorted.push_back(&shape);
  }
  std::ranges::sort(sorted, {}, [](const Shape* shape) { return std::pair(shape->min.z(), shape->serial); });

  std::vector<Meeting> meetings;
  for (size_t i = 0; i < sorted.size(); ++i) {
    const Shape& a = *sorted[i];
    for (size_t j = i + 1; j < sorted.size() && sorted[j]->min.z() <= a.max.z(); ++j) {
      const Shape& b = *sorted[j];
      // Two null bodies are equal too, so fixed colliders never meet each other, nor do parts of
      // one body.
      if (a.body == b.body || !layersMeet(a.layer, b.layer) || !TestAabbAgainstAabb2(a.min, a.max, b.min, b.max))
        continue;
      // The lower serial goes first, so a pair has the same key in each step whichever way the
      // sweep came upon it.
      auto meeting = a.serial < b.serial ? findMeeting(a, b, step) : findMeeting(b, a, step);
      if (meeting) meetings.push_back(std::move(*meeting));
    }
  }
  return meetings;
}

}  // namespace cc
