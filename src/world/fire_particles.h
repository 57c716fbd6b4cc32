#pragma once

#include "platform/scene/component.h"

namespace cc {

// Spins the fire wheel's flames faster as the player's car speeds up.
class FireParticles : public Component {
  void Update() override;
};

}  // namespace cc
