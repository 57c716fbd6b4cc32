/*
 * Finds out whether and when two shapes touch during a step, and has Bullet's solver stop the
 * bodies that do. findMeeting takes one pair and, for solids, notes the time and speed of the hit
 * on the bodies. solveContacts then takes the meetings together, so that a body touching several
 * others is settled with all of them. The notes have to be made first, because solving overwrites
 * the velocities that they record.
 */
#include "platform/physics/meeting.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <deque>

namespace cc {
namespace {

constexpr double kSkin = 0.01;  // solids this close count as touching, so that a resting contact does not flicker
constexpr int kSolverPasses = 20;

bool isMovable(const Shape& shape) { return shape.body && shape.body->isMovable(); }

btVector3 centerAt(const Shape& shape, double fraction) {
  return shape.body ? shape.body->center() + shape.motion * fraction : kNoMotion;
}

std::optional<Meeting> findContact(const Shape& first, const Shape& second, double step) {
  const btVector3 motion = first.motion - second.motion;
  const auto when = first.box.grown(kSkin).firstOverlap(second.box, motion);
  if (!when) return {};
  // When the grown box first overlaps, the solids may still be kSkin apart. The search reaches
  // twice as far, so that rounding does not lose the points.
  const auto points =
      first.box.moved(first.motion * *when).pointsNear(second.box.moved(second.motion * *when), 2 * kSkin);
  if (points.empty()) return {};

  Meeting meeting{{&first, &second}, false, -motion / step};
  for (const Box::Point& point : points) {
    meeting.points.push_back(
        {{point.position - centerAt(first, *when), point.position - centerAt(second, *when)}, point.normal, point.gap});
  }
  for (const Shape* side : meeting.sides) {
    // The normal points at the first side, so if that falls at 3 onto the ground, it sees the
    // ground come up along the normal at 3. Positive means closing.
    if (side->body) side->body->noteImpact(*when, meeting.relativeVelocity.dot(points[0].normal));
  }
  return meeting;
}

void fillManifold(btPersistentManifold& manifold, const Meeting& meeting) {
  for (const Meeting::Point& point : meeting.points) {
    if (manifold.getNumContacts() == MANIFOLD_CACHE_SIZE) return;
    btManifoldPoint contact(point.fromCenter[0], point.fromCenter[1], point.normal, point.gap);
    // The solver takes its lever arms as these positions less the bodies' origins. The bodies
    // still stand where the step began, so adding those origins gives back fromCenter.
    contact.m_positionWorldOnA = manifold.getBody0()->getWorldTransform().getOrigin() + point.fromCenter[0];
    contact.m_positionWorldOnB = manifold.getBody1()->getWorldTransform().getOrigin() + point.fromCenter[1];
    contact.m_combinedFriction = (meeting.sides[0]->collider->friction + meeting.sides[1]->collider->friction) / 2;
    manifold.addManifoldPoint(contact, true);
  }
}

}  // namespace

std::optional<Meeting> findMeeting(const Shape& first, const Shape& second, double step) {
  if (first.collider->isTrigger || second.collider->isTrigger) {
    if (!first.box.firstOverlap(second.box, first.motion - second.motion)) return {};
    return Meeting{{&first, &second}, true};
  }
  return isMovable(first) || isMovable(second) ? findContact(first, second, step) : std::nullopt;
}

void solveContacts(const std::vector<Meeting>& meetings, double step) {
  if (std::ranges::all_of(meetings, &Meeting::isTrigger)) return;
  // Stands for every side without a body. Its origin is the world's, which fits the offsets that
  // findContact gives such sides.
  btRigidBody ground(0, nullptr, nullptr);
  std::vector<btCollisionObject*> bodies;
  const auto bodyOf = [&](const Shape* side) {
    btRigidBody* body = side->body ? &side->body->bullet : &ground;
    if (std::ranges::find(bodies, body) == bodies.end()) bodies.push_back(body);
    return body;
  };

  // A deque, because `pointers` keeps addresses that a growing vector would make invalid.
  std::deque<btPersistentManifold> manifolds;
  std::vector<btPersistentManifold*> pointers;
  for (const Meeting& meeting : meetings) {
    if (meeting.isTrigger) continue;
    const btRigidBody* first = bodyOf(meeting.sides[0]);
    pointers.push_back(&manifolds.emplace_back(first, bodyOf(meeting.sides[1]), 0, 2 * kSkin, BT_LARGE_FLOAT));
    fillManifold(manifolds.back(), meeting);
  }

  btContactSolverInfo info;
  info.m_timeStep = step;
  info.m_numIterations = kSolverPasses;
  // Replaces Bullet's default flags, so warm starting is off; manifolds built anew hold no earlier
  // impulses to start from.
  info.m_solverMode = SOLVER_USE_2_FRICTION_DIRECTIONS;
  // Overlaps are undone by moving the bodies and never by speeding them up, so nothing is flung away.
  info.m_splitImpulsePenetrationThreshold = 0;
  btSequentialImpulseConstraintSolver().solveGroup(bodies.data(), int(bodies.size()), pointers.data(),
                                                   int(pointers.size()), nullptr, 0, info, nullptr, nullptr);
}

}  // namespace cc
