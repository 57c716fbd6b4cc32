#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace cc {

class Light;
class WVB_CarControllerV3;

// Sets the Light on its object from the car's switches and inputs.
class WVB_Light : public Component {
 public:
  enum class LightType { HeadLight, BrakeLight, ReverseLight, LeftIndicator, RightIndicator };

  Ref<WVB_CarControllerV3> carController;
  LightType lightType = LightType::HeadLight;
  MaterialPtr beam;  // optional: a pool of light on the road, drawn by `beamObject`
  Ref<Object> beamObject;

 private:
  void Start() override;
  void Update() override;
  float wantedIntensity() const;

  Ref<Light> light_;
};

// Makes a lamp's material glow with a light.
class WVB_LightEmission : public Component {
 public:
  Ref<Light> sharedLight;
  MaterialPtr material;
  bool noTexture = false;  // the glow is plain red

 private:
  void LateUpdate() override;
};

// Makes the tail lamps' material glow while the driver brakes.
class Brake : public Component {
 public:
  Ref<WVB_CarControllerV3> carController;
  MaterialPtr material;
  Color BrakeColour{1, 0, 0, 1};
  Color NormalColour{0.3f, 0, 0, 1};

 private:
  void Start() override { glow(NormalColour); }
  void LateUpdate() override;
  void OnDisable() override;
  void glow(Color color) const;
};

}  // namespace cc
