#pragma once

#include <array>
#include <unordered_map>

#include "platform/physics/meeting.h"
#include "platform/physics/touch_list.h"
#include "platform/scene/engine.h"

namespace cc {

class WheelCollider;

// Steps the bodies. It is the physics' own: the game uses the components and physics.h.
class PhysicsWorld : public System {
 public:
  struct Hit {
    Collider* collider;
    Box::Crossing crossing;
  };

  void add(Rigidbody& rigidbody);
  void remove(Rigidbody& rigidbody);
  void add(Collider& collider);
  void remove(Collider& collider);
  void add(WheelCollider& wheel) { wheels_.push_back(&wheel); }
  void remove(WheelCollider& wheel) { std::erase(wheels_, &wheel); }

  const std::vector<Shape>& shapes() const { return shapes_; }
  // The body at or above the object.
  Body* bodyOf(Ref<Object> object) const;
  void setLayersMeet(int first, int second, bool meet);
  // The nearest fixed solid along a ray, for a wheel on that layer.
  std::optional<Hit> findGround(const btVector3& origin, const btVector3& direction, double length, int layer) const;

  void beginSteps() override;
  void prepareStep() override;
  void simulate(float step) override;
  void endSteps(float fractionOfNextStep) override;

 private:
  bool layersMeet(int first, int second) const { return !(apart_[first & 31] >> (second & 31) & 1); }
  void rollWheels(double step);
  void placeShapes(double step);
  std::vector<Meeting> findMeetings(double step) const;

  std::vector<std::unique_ptr<Body>> bodies_;
  std::unordered_map<const Object*, Body*> bodyByObject_;
  std::vector<Shape> shapes_;  // by serial
  std::vector<WheelCollider*> wheels_;
  std::vector<Shape> ground_;         // the fixed solids, while the wheels look for them
  std::array<uint32_t, 32> apart_{};  // for each layer, one bit for each that it never meets
  TouchList touches_;
  uint64_t lastSerial_ = 0;
};

inline PhysicsWorld& physicsWorld() { return engine().system<PhysicsWorld>(); }

}  // namespace cc
