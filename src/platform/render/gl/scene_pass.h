#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/target.h"

namespace cc::gl {

// Draws a camera's list: the shadow map, the mirror images, then the surfaces themselves.
class ScenePass {
 public:
  explicit ScenePass(Device& device);

  void draw(const DrawList& list, const Target& target);

 private:
  void drawShadowMap(const DrawList& list);
  void drawItems(const std::vector<DrawItem>& items, const DrawList& list, const FrameValues& values);
  void setValues(const FrameValues& values) const;

  Device& device_;
  GLuint valuesBuffer_ = 0;
  Target shadowMap_{Target::Kind::ShadowMap};
  const Material shadowCaster_{.shader = "shadow_caster"};
};

// Makes the target current and fills it.
void clear(const Target& target, Color color);

}  // namespace cc::gl
