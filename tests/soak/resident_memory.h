#pragma once

namespace cc {

// The memory this process holds in RAM now, in megabytes.
long residentMb();

}  // namespace cc
