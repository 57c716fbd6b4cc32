#pragma once

#include <optional>
#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/target.h"

namespace cc::gl {

// Some of a target's pixels, counted from its bottom left corner.
struct PixelRect {
  ivec2 corner, size;
};

// Draws a camera's list: the shadow map, the opaque surfaces above the floor, the mirror images, then the rest.
class ScenePass {
 public:
  explicit ScenePass(Device& device);

  // Only within those pixels of the target when they are given.
  void draw(const DrawList& list, const Target& target, std::optional<PixelRect> within = std::nullopt);

 private:
  void drawShadowMap(const DrawList& list);
  void drawItems(std::span<const DrawItem> items, const DrawList& list, const FrameValues& values);
  void setValues(const FrameValues& values) const;

  Device& device_;
  GLuint valuesBuffer_ = 0;
  Target shadowMap_{Target::Kind::ShadowMap};
  const Material shadowCaster_{.shader = "shadow_caster"};
};

// Makes the target current and fills it.
void clear(const Target& target, Color color);

}  // namespace cc::gl
