#pragma once

#include <deque>

#include "platform/render/camera.h"
#include "platform/render/overlay.h"
#include "platform/render/render_stats.h"
#include "platform/render/window_options.h"
#include "platform/scene/engine.h"

namespace cc {

class Rehearsal;

// Owns the window and its GL context. An engine that was given no renderer gets an offscreen one.
class Renderer : public System {
 public:
  using Stats = RenderStats;

  // What the functions of screen.h set.
  struct Settings {
    ivec2 resolution{0};  // zero: the window's
    int quality = 0;
    bool verticalSync = false;
  };

  Renderer();
  explicit Renderer(const WindowOptions& options);
  ~Renderer() override;

  // Each picture asks the engine's systems for their overlay through System::paint.
  void draw() override;

  // How a new scene's shaders are compiled and its textures uploaded before its first picture: at once, or a few
  // each frame while the window keeps showing the picture before.
  enum class WarmUp { AtOnce, InSlices };

  // Draws the present state and waits until the picture is finished. Sliced, it draws nothing until warm.
  Stats drawNow(WarmUp warmUp = WarmUp::AtOnce);
  // False while a new scene's warm-up is still spread over frames.
  bool isWarm() const;
  // Work for the warm-up, such as pictures that the interface shows later: the scene's first picture waits for it, and
  // it is done a piece a slice while the window keeps the picture before. Ask while the scene is being built.
  void warmUpAlso(std::function<void()> work);
  Bitmap capture();
  // What one camera sees, without the canvas, for pictures inside the interface. Clear where nothing was drawn
  // when the camera's background is.
  Bitmap photograph(Ref<Camera> camera, ivec2 size);
  // The same over `bands` calls, each drawing a horizontal band, so that a large picture can be spread over frames. The
  // scene stays as it was between the calls, and the last answers the picture.
  std::optional<Bitmap> photographBand(Ref<Camera> camera, ivec2 size, int band, int bands);

  void toggleFullscreen();
  ivec2 windowSize() const;

  Settings settings;

 private:
  struct Graphics;

  void sceneChanged() override;
  Graphics& graphics();
  // True when warm.
  bool warmUp(WarmUp how);
  void warmUpStep(WarmUp how);
  void rehearse(WarmUp how);
  Stats drawPicture();

  WindowOptions options_;
  std::unique_ptr<Graphics> graphics_;
  int warmQuality_ = -1;  // the level for which this scene's shaders are compiled
  std::unique_ptr<Rehearsal> rehearsal_;
  size_t rehearsed_ = 0;                      // its steps drawn so far
  bool pictureWaits_ = false;                 // for the frame after the warm-up
  std::deque<std::function<void()>> chores_;  // what warmUpAlso asked for
};

}  // namespace cc
