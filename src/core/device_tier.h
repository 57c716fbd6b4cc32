#pragma once

namespace cc {

// Measures the device, and sets the frame rate, the resolution and the physics step to suit it.
void applyDeviceTier();

}  // namespace cc
