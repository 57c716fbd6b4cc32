#pragma once

#include "platform/scene/component.h"

namespace cc {

// A traffic car's companion: shoves the car that it runs into, and leaves a lane that is closed ahead.
class QJ_TrafficCarCollisionDetection : public Component {
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace cc
