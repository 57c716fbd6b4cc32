#pragma once

#include <filesystem>

#include "platform/device/device_profile.h"
#include "platform/render/renderer.h"

namespace cc {

struct LaunchOptions {
  std::filesystem::path saveFolder;  // empty: nothing is kept
  // Without a real window, sound is mixed to memory and links are recorded instead of opened.
  WindowOptions window{.offscreen = true};
  DeviceOverrides device = DeviceOverrides::standard();
  bool adsInStock = true;
  bool showFps = false;
};

// Turns the new engine into the game, whose first scene starts with the first frame. Whatever stands in the way, such
// as a malformed table or a save in use, is a FatalError.
void launchGame(const LaunchOptions& options);

}  // namespace cc
