#pragma once

#include "platform/scene/component.h"

namespace cc {

// Keeps turning its object toward a target: the helicopter's beam, and its jammer.
class LookAtTarget : public Component {
 public:
  Ref<Object> target;  // unset: the player's car
  float speed = 8;
  Prefab RoadHitParticles;

  // Throws up the burst of a strike on the road, once.
  void hitRoad();

 private:
  void LateUpdate() override;
  void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace cc
