#pragma once

#include "platform/ui/text.h"

namespace cc {

// An outlined line of text above everything else, at an anchor of the window. It lasts as long as the scene.
Ref<Text> newDebugText(vec2 corner);

}  // namespace cc
