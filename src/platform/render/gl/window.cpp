#include "platform/render/gl/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <optional>
#include <vector>

#include "platform/base/error.h"
#include "platform/render/window_options.h"

namespace cc {
namespace {

const ivec2 kSmallestWindow{480, 270};
constexpr const char* kNoDisplay = "no display: start the game from a desktop (see DISPLAY or WAYLAND_DISPLAY)";

void askForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Asked first, as the window systems' libraries print complaints of their own when SDL tries them.
bool lacksDesktop() {
  return std::string_view(SDL_GetPlatform()) == "Linux" && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY");
}

// With no display SDL quietly falls back on a driver that shows nothing.
bool showsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

// Graphics drivers keep tables for the life of the process, and lose them each time that they are unloaded.
void keepLibrariesLoaded() {
  std::vector<std::string> paths;
  const auto note = [](dl_phdr_info* library, size_t, void* list) {
    static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &paths);
  for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// A full-screen window is made as large as the display, so that it fills it even where no window manager would
// enlarge it.
std::optional<ivec2> displaySize() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return std::nullopt;
  return ivec2(mode.w, mode.h);
}

}  // namespace

Window::Window(const WindowOptions& options) {
  if (options.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (!driverChosen && lacksDesktop()) throw FatalError(kNoDisplay);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw FatalError(fmt::format("no display: {}", SDL_GetError()));
  if (!driverChosen && showsNothing(SDL_GetCurrentVideoDriver())) {
    close();
    throw FatalError(kNoDisplay);
  }

  askForGles3();
  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.fullscreen ? Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0);
  const ivec2 size = options.fullscreen ? displaySize().value_or(options.size) : options.size;
  window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window_) fail("cannot open a window with OpenGL ES 3");
  // Of a full-screen window this is the size that it takes when it leaves the full screen.
  SDL_SetWindowSize(window_, options.size.x, options.size.y);
  if (!options.offscreen) SDL_SetWindowMinimumSize(window_, kSmallestWindow.x, kSmallestWindow.y);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) fail("OpenGL ES 3 is not available");
  keepLibrariesLoaded();
}

Window::~Window() { close(); }

ivec2 Window::size() const {
  ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return glm::max(size, 1);
}

void Window::present() { SDL_GL_SwapWindow(window_); }

void Window::toggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::setVerticalSync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void Window::close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::fail(std::string_view what) {
  const std::string line = fmt::format("{}: {}", what, SDL_GetError());
  close();
  throw FatalError(line);
}

}  // namespace cc
