#include "platform/render/renderer.h"

#include <chrono>

#include "platform/render/gl/pipeline.h"
#include "platform/render/gl/window.h"
#include "platform/render/rehearsal.h"
#include "platform/render/scene_collector.h"

namespace cc {
namespace {

using Stopwatch = std::chrono::steady_clock;

// A sliced warm-up draws one material or does one chore at a time, as one can cost a tenth of a second, and begins no
// more once the frame has run this long, so that what the frame did before, such as making the scene, also counts.
// Nor does it begin one that would take the frame past it if it cost as much as the step before, as the chores of one
// kind, such as the bands of a photograph, cost much alike.
constexpr std::chrono::milliseconds kWarmUpBudget{25};
// In slices, the passes over the whole screen go first, each on its own: the motion blur, the blur behind the overlay,
// then the overlay that shows it.
enum OpeningStep : size_t { kMotionBlurStep, kBlurStep, kBackgroundBlurStep, kOpeningSteps };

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
  if (!warmUp(WarmUp::InSlices)) return;
  drawPicture();
  graphics_->window.present();
}

Renderer::Stats Renderer::drawNow(WarmUp warmUp) {
  if (!this->warmUp(warmUp)) return {};
  const Stats stats = drawPicture();
  gl::Pipeline::wait();
  return stats;
}

bool Renderer::isWarm() const {
  return !rehearsal_ && !pictureWaits_ && (!Camera::showing() || (warmQuality_ == settings.quality && chores_.empty()));
}

void Renderer::warmUpAlso(std::function<void()> work) { chores_.push_back(std::move(work)); }

void Renderer::sceneChanged() {
  warmQuality_ = -1;
  rehearsal_.reset();
  pictureWaits_ = false;
}

Bitmap Renderer::capture() {
  drawPicture();
  return graphics().pipeline.readWindow();
}

Bitmap Renderer::photograph(Ref<Camera> camera, ivec2 size) { return *photographBand(camera, size, 0, 1); }

std::optional<Bitmap> Renderer::photographBand(Ref<Camera> camera, ivec2 size, int band, int bands) {
  const DrawList& scene = graphics().collector.collect(*camera, size, settings.quality);
  return graphics().pipeline.photograph(scene, size, band, bands);
}

// Runs before a scene's first picture, while the window still shows the last picture of the scene before.
bool Renderer::warmUp(WarmUp how) {
  if (!Camera::showing()) return true;
  const auto spent = [how] {
    return how == WarmUp::InSlices && Stopwatch::now() - engine().frameStart() >= kWarmUpBudget;
  };
  if (std::exchange(warmQuality_, settings.quality) != settings.quality) {
    rehearsal_ = std::make_unique<Rehearsal>(settings.quality);
    rehearsed_ = 0;
    // The frame that made the scene has often spent its time on that.
    if (spent()) return false;
  }
  const bool cold = rehearsal_ || !chores_.empty();
  while (rehearsal_ || !chores_.empty()) {
    const auto stepStart = Stopwatch::now();
    warmUpStep(how);
    if (how == WarmUp::AtOnce) continue;
    // A step's drawing goes on beside the frame until it is waited for, and only then is its cost known.
    gl::Pipeline::wait();
    const auto now = Stopwatch::now();
    if (now - engine().frameStart() + (now - stepStart) >= kWarmUpBudget) break;
  }
  const bool done = !rehearsal_ && chores_.empty();
  // A frame that finished the warm-up with its time spent leaves the first picture to the next.
  pictureWaits_ = cold && done && spent();
  return done && !pictureWaits_;
}

// The rehearsal's next step, and after the rehearsal the chores, one at a time.
void Renderer::warmUpStep(WarmUp how) {
  if (rehearsal_) return rehearse(how);
  const std::function<void()> chore = std::move(chores_.front());
  chores_.pop_front();
  chore();
}

// Draws the next step of the rehearsal: a pass over the whole screen, or in slices one material and at once all of
// them.
void Renderer::rehearse(WarmUp how) {
  const size_t materials = rehearsal_->scene().items.size();
  const size_t step = rehearsed_++;
  gl::Finish finish = finishOf(settings, windowSize());
  if (step == kBlurStep) {
    graphics().pipeline.rehearseBlur(finish);
  } else if (step < kOpeningSteps) {
    finish.motionBlur = step == kMotionBlurStep ? 1 : 0;
    const DrawList empty = rehearsal_->slice(0, 0);
    graphics().pipeline.draw(&empty, step == kBackgroundBlurStep ? rehearsal_->overlay() : Overlay{}, finish);
  } else {
    const size_t first = step - kOpeningSteps;
    const size_t count = how == WarmUp::AtOnce ? materials - first : 1;
    rehearsed_ = step + count;
    const DrawList part = rehearsal_->slice(first, count);
    graphics().pipeline.draw(&part, Overlay{}, finish);
  }
  if (rehearsed_ >= kOpeningSteps + materials) rehearsal_.reset();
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
