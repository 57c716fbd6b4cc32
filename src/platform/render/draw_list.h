#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace cc {

// One draw call. Places are in scene space.
struct DrawItem {
  const Mesh* mesh;
  const Material* material;
  mat4 model{1};
  Bounds box;
  float distance = 0;
  size_t firstIndex = 0;
  size_t indexCount = 0;
};

struct Lamp {
  vec3 position;
  float range;
  vec3 light;
};

// The uniform block `Frame` of common.glsl, field for field.
struct FrameValues {
  mat4 viewProjection{1};
  mat4 shadowMatrix{1};
  vec4 haze{0};
  vec3 eye{0};
  float time = 0;
  vec3 viewer{0};
  float mirror = 1;
  vec3 sunDirection{0};
  float bend = 0;
  vec3 sunLight{0};
  float hazeDistance = 1;
  vec3 skyLight{0};
  float unscaledTime = 0;
  vec3 groundLight{0};
  float padding = 0;
};

inline constexpr int kShadowMapSize = 2048;

// One camera's picture as plain data, in drawing order.
struct DrawList {
  Color background{0, 0, 0, 1};
  FrameValues values;
  mat4 mirror{1};
  const CubeMap* reflections = nullptr;
  bool shadows = false;
  std::vector<Lamp> lamps;
  std::vector<DrawItem> shadowCasters;
  std::vector<DrawItem> mirrored;
  std::vector<DrawItem> items;
};

}  // namespace cc
