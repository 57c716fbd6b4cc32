#pragma once

#include <string>

#include "platform/base/math.h"

namespace cc {

struct WindowOptions {
  std::string title;
  ivec2 size{1280, 720};
  bool fullscreen = false;
  bool offscreen = false;  // no window; the GL context is made at the first picture, and only drawNow() draws
};

}  // namespace cc
