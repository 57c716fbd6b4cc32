/*
 * Sorts the device into one of four tiers by a low-end flag and its memory, then applies that
 * tier's settings. The flag is read afresh on each call, so it must be settled before
 * applyDeviceTier runs, or memory alone decides.
 */
#include "core/device_tier.h"

#include "core/saved_keys.h"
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
constexpr float kHighPhysicsStep = 0.02f;
constexpr float kFinestStep = 0.01f;

constexpr int kMediumFromMb = 1600;
constexpr int kHighFromMb = 3072;
constexpr int kLargeDisplayWidth = 1000;
constexpr int kLargeDisplayHeight = 600;

void apply(const ReducedTier& tier) {
  const ivec2 display = device::displayResolution();
  // One short side is enough. A 960 by 540 display on kSmall takes 74 percent and becomes 710 by
  // 399, as whole-number division drops the remainder.
  const bool small = display.x < kLargeDisplayWidth || display.y < kLargeDisplayHeight;
  Time::setTargetFrameRate(tier.framesPerSecond);
  screen::setResolution(display * (small ? tier.percentOfSmallDisplay : tier.percentOfDisplay) / 100);
  Time::setFixedStep(tier.physicsStep);
}

// Null on the top tier.
const ReducedTier* reducedTier() {
  const int memoryMb = device::systemMemoryMb();
  // The flag outranks memory, however much there is.
  if (VRamGet::LowEndDevice) return &kLowEnd;
  if (memoryMb < kMediumFromMb) return &kSmall;
  return memoryMb < kHighFromMb ? &kMedium : nullptr;
}

}  // namespace

void applyDeviceTier() {
  screen::setVerticalSync(false);
  if (device::systemMemoryMb() < kMediumFromMb) screen::holdLandscape();
  if (const ReducedTier* tier = reducedTier()) {
    apply(*tier);
  } else {
    // The top tier keeps the resolution and physics step it finds.
    Time::setTargetFrameRate(kHighFramesPerSecond);
  }
}

float defaultPhysicsStep() {
  const float step = saved::DefaultFixedUpdate.get();
  // Accepts 0.01 to 0.032; a saved 0 falls through to the tier's step.
  if (step >= kFinestStep && step <= kLowEnd.physicsStep) return step;
  return reducedTier() ? reducedTier()->physicsStep : kHighPhysicsStep;
}

}  // namespace cc
