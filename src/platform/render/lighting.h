#pragma once

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace cc {

class SpriteBatch;

// The light and air of a scene. The one enabled last applies; shaders read it through common.glsl.
class Atmosphere : public Component {
 public:
  vec3 sunDirection{-0.62f, 0.66f, -0.3f};  // toward the sun
  vec3 sunLight{1};                         // the three lights are linear and may exceed 1
  vec3 skyLight{0.5f};
  vec3 groundLight{0.2f};
  Color haze{0};  // alpha is its strength at `hazeDistance`
  float hazeDistance = 250;
  float bend = 0;          // sideways shift per square metre of road ahead of the camera; hides the road's end
  CubeMapPtr reflections;  // stores sqrt(light / 6)

  // Null when none is enabled.
  static const Atmosphere* current();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// A lamp. The few strongest near the camera light the surfaces whose shaders ask for lamp light.
class Light : public Component {
 public:
  enum class RenderMode { Pixel, Vertex };

  Color color{1};
  float intensity = 1;
  float range = 10;  // 0: it lights nothing and only drives a glow
  RenderMode renderMode = RenderMode::Vertex;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// An additive glow that faces the camera. All flares draw in one batch.
class LensFlare : public Component {
 public:
  Color color{1};
  float brightness = 1;
  vec2 size{1};
  bool directional = false;  // fades out as its object's forward axis turns away from the camera
  Ref<Light> follows;        // when set, the light's intensity multiplies the brightness

  void draw(SpriteBatch& batch) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace cc
