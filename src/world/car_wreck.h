#pragma once

#include "platform/scene/component.h"

namespace cc {

// What is left of a smashed traffic car: loose pieces that fly apart and are gone in a moment.
class CarWreck : public Component {
 public:
  float radius = 10;
  float power = 500;
  Ref<Object> blast;

 private:
  void Start() override;
  void Update() override;
};

// Swerves its object away from the player's car, lifting and rolling as it goes.
class MainMesh : public Component {
  void Update() override;
};

}  // namespace cc
