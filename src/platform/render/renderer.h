#pragma once

#include "platform/render/camera.h"
#include "platform/render/overlay.h"
#include "platform/scene/engine.h"

namespace cc {

struct WindowOptions {
  std::string title;
  ivec2 size{1280, 720};
  bool fullscreen = false;
  bool offscreen = false;  // no window; the GL context is made at the first picture, and only drawNow() draws
};

// Owns the window and its GL context. An engine that was given no renderer gets an offscreen one.
class Renderer : public System {
 public:
  struct Stats {
    int drawCalls = 0;
    int triangles = 0;
  };

  Renderer();
  explicit Renderer(const WindowOptions& options);
  ~Renderer() override;

  // Each picture asks the engine's systems for their overlay through System::paint.
  void draw() override;

  // Draws the present state and waits until the picture is finished.
  Stats drawNow();
  Bitmap capture();
  // What one camera sees, without the canvas, for pictures inside the interface. Clear where nothing was drawn
  // when the camera's background is.
  Bitmap photograph(Ref<Camera> camera, ivec2 size);

  void toggleFullscreen();
};

}  // namespace cc
