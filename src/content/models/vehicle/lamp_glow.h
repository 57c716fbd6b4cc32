#pragma once

#include "platform/render/lighting.h"
#include "platform/render/material.h"

namespace cc {

// A vehicle's lamps are drawn with its body. This carries each lamp's glow to the body's material and to its flares.
class LampGlow : public Component {
 public:
  struct Lamp {
    MaterialPtr material;
    std::string uniform;
    std::vector<Ref<LensFlare>> flares;
    Ref<Light> light;  // when set, it gives the glow in place of the material
  };

  MaterialPtr paintwork;
  std::vector<Lamp> lamps;

  // After whatever switches the lamps.
  int order() const override { return 2 * kLate; }
  void LateUpdate() override;
};

}  // namespace cc
