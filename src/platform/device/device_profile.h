#pragma once

#include <optional>

#include "platform/scene/engine.h"

namespace cc {

// What the device:: functions answer. Whatever is left unset is asked of the machine.
struct DeviceOverrides {
  std::optional<int> systemMemoryMb;
  std::optional<int> graphicsMemoryMb;
  std::optional<ivec2> displayResolution;
  std::optional<int> refreshRate;
  std::optional<bool> online;

  // A good phone, so that the game behaves alike on every machine.
  static DeviceOverrides standard() { return {4096, 2048, ivec2(1280, 720), 60, true}; }
};

struct DeviceProfile : System {
  explicit DeviceProfile(const DeviceOverrides& given = DeviceOverrides::standard()) : overrides(given) {}

  DeviceOverrides overrides;
};

}  // namespace cc
