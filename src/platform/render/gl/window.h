#pragma once

#include <string>

#include "platform/base/math.h"

struct SDL_Window;

namespace cc {

struct WindowOptions;

// An SDL window whose GLES 3 context is current for as long as it lives.
class Window {
 public:
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  ivec2 size() const;
  void present();
  void toggleFullscreen();

  static void setVerticalSync(bool on);

 private:
  void close();
  [[noreturn]] void fail(std::string_view what);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace cc
