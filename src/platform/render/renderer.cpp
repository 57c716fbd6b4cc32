#include "platform/render/renderer.h"

#include "platform/render/gl/pipeline.h"
#include "platform/render/gl/window.h"
#include "platform/render/rehearsal.h"
#include "platform/render/scene_collector.h"

namespace cc {
namespace {

gl::Finish finishOf(const Renderer::Settings& settings, ivec2 window) {
  constexpr gl::Smoothing kByQuality[] = {gl::Smoothing::None, gl::Smoothing::Edges, gl::Smoothing::Multisampling};
  // A window that is smaller than the chosen resolution is cheap enough as it is.
  const float scale = settings.resolution.y > 0 ? std::min(1.f, float(settings.resolution.y) / window.y) : 1;
  return {window, ivec2(round(vec2(window) * scale)), kByQuality[settings.quality]};
}

float motionBlurOf(const Camera& camera) {
  const Ref<MotionBlur> blur = camera.get<MotionBlur>();
  return blur && blur->enabled() ? blur->amount : 0;
}

}  // namespace

struct Renderer::Graphics {
  explicit Graphics(const WindowOptions& options) : window(options) {}

  Window window;
  gl::Pipeline pipeline;
  SceneCollector collector;
  std::optional<bool> verticalSync;
};

Renderer::Renderer() : Renderer(WindowOptions{.offscreen = true}) {}

Renderer::Renderer(const WindowOptions& options) : options_(options) {
  if (!options.offscreen) graphics();
}

Renderer::~Renderer() = default;

Renderer::Graphics& Renderer::graphics() {
  if (!graphics_) graphics_ = std::make_unique<Graphics>(options_);
  return *graphics_;
}

ivec2 Renderer::windowSize() const { return options_.offscreen ? options_.size : graphics_->window.size(); }

void Renderer::toggleFullscreen() {
  if (!options_.offscreen) graphics_->window.toggleFullscreen();
}

void Renderer::draw() {
  if (options_.offscreen) return;
  if (std::exchange(graphics_->verticalSync, settings.verticalSync) != settings.verticalSync) {
    Window::setVerticalSync(settings.verticalSync);
  }
  warmUp();
  drawPicture();
  graphics_->window.present();
}

Renderer::Stats Renderer::drawNow() {
  warmUp();
  const Stats stats = drawPicture();
  gl::Pipeline::wait();
  return stats;
}

Bitmap Renderer::capture() {
  drawPicture();
  return graphics().pipeline.readWindow();
}

Bitmap Renderer::photograph(Ref<Camera> camera, ivec2 size) {
  return graphics().pipeline.photograph(graphics().collector.collect(*camera, size, settings.quality), size);
}

// Runs before a scene's first picture, while the window still shows the last picture of the scene before.
void Renderer::warmUp() {
  if (!Camera::showing() || std::exchange(warmQuality_, settings.quality) == settings.quality) return;
  const Rehearsal rehearsal(settings.quality);
  gl::Finish finish = finishOf(settings, windowSize());
  finish.motionBlur = 1;
  graphics().pipeline.draw(&rehearsal.scene(), rehearsal.overlay(), finish);
}

Renderer::Stats Renderer::drawPicture() {
  gl::Finish finish = finishOf(settings, windowSize());
  Overlay overlay{.size = vec2(finish.windowSize)};
  engine().forEachSystem([&](System& system) { system.paint(overlay); });

  const DrawList* scene = nullptr;
  if (const Ref<Camera> camera = Camera::showing(); camera && !overlay.hidesScene) {
    scene = &graphics().collector.collect(*camera, finish.windowSize, settings.quality);
    finish.motionBlur = motionBlurOf(*camera);
  }
  return graphics().pipeline.draw(scene, overlay, finish);
}

}  // namespace cc
