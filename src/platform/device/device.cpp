/*
 * Answers questions about the machine, using the value in DeviceProfile's overrides where one is
 * set and measuring otherwise. Measurements come from SDL and from Linux's /sys/class folders,
 * which readAttributes() searches for one word per device. No result is stored here between calls.
 */
#include "platform/device/device.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "platform/device/device_profile.h"

namespace cc::device {
namespace {

const DeviceOverrides& overrides() { return engine().system<DeviceProfile>().overrides; }

// The first word of one attribute of each device of a class.
std::vector<std::string> readAttributes(const char* deviceClass, const char* attribute) {
  std::vector<std::string> values;
  std::error_code noSuchClass;
  // With the error code, a missing class folder makes the loop empty instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(deviceClass, noSuchClass)) {
    std::string value;
    // The loopback interface is skipped because it would count as a live link even offline. An
    // attribute that is absent or unreadable adds nothing.
    if (entry.path().filename() != "lo" && std::ifstream(entry.path() / attribute) >> value) values.push_back(value);
  }
  return values;
}

int measureGraphicsMemoryMb() {
  long long bytes = 0;
  for (const std::string& total : readAttributes("/sys/class/drm", "device/mem_info_vram_total")) {
    // The card with the most memory decides; cards are not added up. 8589934592 bytes come out as
    // 8192 MB.
    bytes = std::max(bytes, std::atoll(total.c_str()));
  }
  // Drivers that name no memory of their own borrow up to half of the system's.
  return bytes > 0 ? int(bytes >> 20) : SDL_GetSystemRAM() / 2;
}

// A carrier of 1 means that the interface has a link, not that the internet can be reached.
bool hasLiveNetworkLink() { return std::ranges::count(readAttributes("/sys/class/net", "carrier"), "1") > 0; }

SDL_DisplayMode displayMode() {
  const DeviceOverrides standard = DeviceOverrides::standard();
  // Filled in beforehand so that the standard size remains if SDL has no display to ask. A refresh
  // rate of 0, which SDL gives when it is unknown, becomes 60.
  SDL_DisplayMode mode{.w = standard.displayResolution->x, .h = standard.displayResolution->y};
  SDL_GetCurrentDisplayMode(0, &mode);
  if (mode.refresh_rate <= 0) mode.refresh_rate = *standard.refreshRate;
  return mode;
}

}  // namespace

int systemMemoryMb() { return overrides().systemMemoryMb.value_or(SDL_GetSystemRAM()); }

int graphicsMemoryMb() {
  // A conditional rather than value_or(), whose argument would be evaluated, and the folders read,
  // even with an override set.
  return overrides().graphicsMemoryMb ? *overrides().graphicsMemoryMb : measureGraphicsMemoryMb();
}

ivec2 displayResolution() {
  if (overrides().displayResolution) return *overrides().displayResolution;
  const SDL_DisplayMode mode = displayMode();
  return {mode.w, mode.h};
}

int refreshRate() { return overrides().refreshRate ? *overrides().refreshRate : displayMode().refresh_rate; }
bool isOnline() { return overrides().online ? *overrides().online : hasLiveNetworkLink(); }
std::string appVersion() { return CLOSECALL_VERSION; }

}  // namespace cc::device
