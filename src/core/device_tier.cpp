#include "core/device_tier.h"

#include "core/vram_get.h"
#include "platform/device/device.h"
#include "platform/render/screen.h"

namespace cc {
namespace {

struct ReducedTier {
  int framesPerSecond;
  int percentOfDisplay;
  int percentOfSmallDisplay;
  float physicsStep;  // seconds
};

constexpr ReducedTier kLowEnd{27, 50, 50, 0.032f};
constexpr ReducedTier kSmall{27, 70, 74, 0.027f};
constexpr ReducedTier kMedium{33, 76, 78, 0.024f};
constexpr int kHighFramesPerSecond = 40;

constexpr int kMediumFromMb = 1600;
constexpr int kHighFromMb = 3072;
constexpr int kLargeDisplayWidth = 1000;
constexpr int kLargeDisplayHeight = 600;

void apply(const ReducedTier& tier) {
  const ivec2 display = device::displayResolution();
  const bool small = display.x < kLargeDisplayWidth || display.y < kLargeDisplayHeight;
  Time::setTargetFrameRate(tier.framesPerSecond);
  screen::setResolution(display * (small ? tier.percentOfSmallDisplay : tier.percentOfDisplay) / 100);
  Time::setFixedStep(tier.physicsStep);
}

}  // namespace

void applyDeviceTier() {
  const int memoryMb = device::systemMemoryMb();
  screen::setVerticalSync(false);
  if (memoryMb < kMediumFromMb) screen::holdLandscape();

  if (VRamGet::LowEndDevice) {
    apply(kLowEnd);
  } else if (memoryMb < kMediumFromMb) {
    apply(kSmall);
  } else if (memoryMb < kHighFromMb) {
    apply(kMedium);
  } else {
    Time::setTargetFrameRate(kHighFramesPerSecond);
  }
}

}  // namespace cc
