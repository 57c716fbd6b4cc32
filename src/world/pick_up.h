#pragma once

#include "platform/scene/component.h"

namespace cc {

// Draws its pick-up to the car while the magnet is on.
class PickUpHandler : public Component {
  void Update() override;
};

// A trigger that trails the car and removes the pick-ups that it has passed.
class PickUpDestroy : public Component {
  void Update() override;
  void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace cc
