#pragma once

#include "platform/scene/component.h"

namespace cc {

// A trigger along a barrier that keeps the driven cars from digging into it or spinning off it.
class QJ_BarrierCollisionProtector : public Component {
 public:
  enum class CollisionSide { Left, Right };

  CollisionSide collisionSide = CollisionSide::Left;

 private:
  void OnTriggerEnter(Ref<Collider> other) override { OnTriggerStay(other); }
  void OnTriggerStay(Ref<Collider> other) override;
};

}  // namespace cc
