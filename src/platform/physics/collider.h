#pragma once

#include "platform/scene/component.h"

namespace cc {

class Rigidbody;

// A box that belongs to the nearest Rigidbody at or above its object, or is fixed when there is none. It collides on
// its object's layer. Two colliders meet only when at least one has a body. Every field may change at any time.
class Collider : public Component {
 public:
  vec3 center{0};
  vec3 size{1};
  bool isTrigger = false;
  float friction = 0;

  Ref<Rigidbody> body() const;
  Bounds bounds() const;  // in the world

 private:
  void OnEnable() override;
  void OnDisable() override;
};

struct Contact {
  vec3 point;
  vec3 normal;  // points at the receiver
};

struct Collision {
  Ref<Collider> collider;  // the other one
  vec3 relativeVelocity{0};
  std::vector<Contact> contacts;  // empty in OnCollisionExit
};

}  // namespace cc
