/*
 * Declares the pass that draws an overlay into the window, holding references to a device and a
 * screen pass that must both outlive it.
 */
#pragma once

#include "platform/render/gl/screen_pass.h"
#include "platform/render/overlay.h"

namespace cc::gl {

class OverlayPass {
 public:
  OverlayPass(Device& device, ScreenPass& effects);

  void draw(const Overlay& overlay, const Target& window);

 private:
  Material materialOf(const Overlay::Batch& batch, const Target& window);

  Device& device_;
  ScreenPass& effects_;
  GLuint vertexArray_ = 0;
  GLuint buffer_ = 0;
};

}  // namespace cc::gl
