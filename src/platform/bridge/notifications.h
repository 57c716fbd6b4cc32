#pragma once

#include <functional>

namespace cc {

// How a service answers: the call is made at the start of the next frame.
void notifyNextFrame(std::function<void()> notification);

}  // namespace cc
