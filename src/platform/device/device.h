/*
 * Queries about the device: memory in megabytes, display, network link and app version.
 */
#pragma once

#include <string>

#include "platform/base/math.h"

namespace cc::device {

int systemMemoryMb();
int graphicsMemoryMb();
ivec2 displayResolution();
int refreshRate();
bool isOnline();
std::string appVersion();

}  // namespace cc::device
