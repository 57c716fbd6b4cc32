#pragma once

#include "content/launch.h"

namespace cc {

// Runs the game in real time until the player, the window or a signal ends it.
void playUntilQuit(const LaunchOptions& options);

}  // namespace cc
