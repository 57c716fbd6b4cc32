#pragma once

#include "platform/ui/sprite.h"

namespace cc {

// A picture that fills the window: the road to that scene, at dusk, streaked with the lights of traffic.
Sprite posterOf(int buildIndex);

}  // namespace cc
