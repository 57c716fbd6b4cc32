#pragma once

#include "platform/render/gl/overlay_pass.h"
#include "platform/render/gl/scene_pass.h"

namespace cc::gl {

enum class Smoothing { None, Edges, Multisampling };

struct Finish {
  ivec2 windowSize;
  ivec2 sceneSize;
  Smoothing smoothing = Smoothing::None;
  float motionBlur = 0;
};

// Runs the passes of a picture in the current GL context. With nothing to finish, the scene goes straight into the
// window, as every full-screen copy is dear on a software rasteriser.
class Pipeline {
 public:
  // `scene` may be null.
  RenderStats draw(const DrawList* scene, const Overlay& overlay, const Finish& finish);
  // Blurs the window as the overlay would, so that its shaders are compiled apart from the overlay's own.
  void rehearseBlur(const Finish& finish);
  // Waits until everything asked for is drawn.
  static void wait();
  Bitmap readWindow() const { return window_.read(); }
  // Drawn over `bands` calls, one horizontal band of it each, so that a large picture can be spread over frames; the
  // last call answers the picture.
  std::optional<Bitmap> photograph(const DrawList& scene, ivec2 size, int band, int bands);

 private:
  void drawScene(const DrawList& scene, const Finish& finish);

  Device device_;
  ScenePass scenePass_{device_};
  ScreenPass screenPass_{device_};
  OverlayPass overlayPass_{device_, screenPass_};
  Target window_{Target::Kind::Window};
  Target scene_{Target::Kind::ColorAndDepth};
  Target multisampled_{Target::Kind::Multisampled};
  Target photoLarge_{Target::Kind::ColorAndDepth};
  Target photoSmall_{Target::Kind::Color};
};

}  // namespace cc::gl
