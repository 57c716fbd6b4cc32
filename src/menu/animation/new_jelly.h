#pragma once

#include "platform/scene/component.h"

namespace cc {

// Shimmers the material of its object's mesh, and with it everything that shares that material.
class NewJelly : public Component {
 private:
  void Start() override;
  void LateUpdate() override;

  bool AllowFading = false;
  float _Alpha = 1;
  bool forward = false;
};

}  // namespace cc
