#pragma once

#include <functional>
#include <string>

#include "platform/render/camera.h"

// Pictures of the game's art, each drawn in a fresh engine. One source file per subject.
namespace cc::gallery {

class Studio {
 public:
  Studio();

  Ref<Camera> camera() const { return camera_; }
  void look(vec3 from, vec3 at, float fieldOfView = 50);
  // Runs frames, calling `eachFrame` with the frame's length before every one.
  void run(float seconds, const std::function<void(float)>& eachFrame = {});

 private:
  Ref<Camera> camera_;
};

// Define one at namespace scope to add a picture.
struct Picture {
  Picture(std::string name, std::function<void(Studio&)> build);
};

}  // namespace cc::gallery
