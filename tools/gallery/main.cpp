/*
 * Draws the registered pictures whose names match, saves each as a PNG and prints what it costs to
 * draw. Picture constructors fill one shared map before main starts, and main then walks it in
 * name order. For each name shoot starts an engine, sets the quality, lets the picture build its
 * scene through a Studio and steps it by frames of fixed length.
 */
#include <chrono>
#include <map>

#include "gallery.h"
#include "platform/base/log.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace cc::gallery {
namespace {

constexpr float kFrame = 0.025f;
constexpr int kTimedPictures = 9;

// Made on first use, because Picture objects in other files may be constructed before this file's
// globals.
auto& pictures() {
  static std::map<std::string, std::function<void(Studio&)>> byName;
  return byName;
}

// The fastest of several, as whatever else the machine does only ever adds.
double drawingMs(Renderer& renderer) {
  std::chrono::duration<double, std::milli> best = std::chrono::hours(1);
  for (int i = 0; i < kTimedPictures; ++i) {
    const auto start = std::chrono::steady_clock::now();
    renderer.drawNow();
    best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
  }
  return best.count();
}

void shoot(const std::string& name, const std::filesystem::path& folder, int quality) {
  // Must come before the Studio, which creates its camera at once, and so is also destroyed after
  // it.
  Engine launch;
  screen::setQualityLevel(quality);
  Studio studio;
  pictures().at(name)(studio);
  // Gives one frame even to pictures that run none themselves.
  studio.run(kFrame);

  Renderer& renderer = launch.system<Renderer>();
  renderer.capture().savePng(folder / (name + ".png"));
  const Renderer::Stats stats = renderer.drawNow();
  fmt::print("{:28} {:4} draws {:7} triangles {:5.1f} ms\n", name, stats.drawCalls, stats.triangles,
             drawingMs(renderer));
}

}  // namespace

Picture::Picture(std::string name, std::function<void(Studio&)> build) {
  // If a name is already taken, emplace keeps the earlier picture.
  pictures().emplace(std::move(name), std::move(build));
}

Studio::Studio() : camera_(newObject("Camera")->add<Camera>()) {
  camera_->object()->setTag(Camera::kMainTag);
  camera_->background = rgb(0x0B1226);
}

void Studio::look(vec3 from, vec3 at, float fieldOfView) {
  camera_->object()->setPosition(from);
  camera_->object()->lookAt(at);
  camera_->fieldOfView = fieldOfView;
}

void Studio::run(float seconds, const std::function<void(float)>& eachFrame) {
  // Rounded to whole frames: 0.55 seconds give 22, and anything under 0.0125 gives none.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
    if (eachFrame) eachFrame(kFrame);
    engine().frame(kFrame);
  }
}

}  // namespace cc::gallery

int main(int argc, char** argv) try {
  if (argc < 2 || argv[1][0] == '-') {
    fmt::print(stderr, "usage: gallery OUT_DIR [text that the names contain] [quality 0..2]\n");
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  for (const auto& [name, build] : cc::gallery::pictures()) {
    if (argc > 2 && name.find(argv[2]) == std::string::npos) continue;
    cc::gallery::shoot(name, argv[1], argc > 3 ? std::atoi(argv[3]) : 0);
  }
  // A logged error fails the run even when the pictures were saved.
  return cc::logging::takeErrors().empty() ? 0 : 1;
} catch (const std::exception& fault) {
  fmt::print(stderr, "gallery: {}\n", fault.what());
  return 1;
}
