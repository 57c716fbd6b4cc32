/*
 * Marks a device as low-end only if both memories are short: 400 MB graphics with 2000 MB system
 * is not.
 */
#include "core/vram_get.h"

#include "platform/device/device.h"

namespace cc {
namespace {

constexpr int kEnoughGraphicsMb = 512;
constexpr int kTooLittleSystemMb = 1300;

}  // namespace

void VRamGet::Awake() {
  LowEndDevice = device::graphicsMemoryMb() < kEnoughGraphicsMb && device::systemMemoryMb() <= kTooLittleSystemMb;
}

}  // namespace cc
