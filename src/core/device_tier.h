#pragma once

namespace cc {

// Measures the device, and sets the frame rate, the resolution and the physics step to suit it.
void applyDeviceTier();

// The saved physics step, with which every run starts and to which every slow motion returns; the tier's own when the
// saved one is out of range.
float defaultPhysicsStep();

}  // namespace cc
