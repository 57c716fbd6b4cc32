#pragma once

#include <memory>

namespace cc {

// Where the renderer keeps its copy of a mesh or a texture. Copying the owner leaves the new slot empty.
struct GpuSlot {
  GpuSlot() = default;
  GpuSlot(const GpuSlot&) {}
  GpuSlot& operator=(const GpuSlot&) {
    stale = true;
    return *this;
  }

  mutable std::shared_ptr<void> resource;
  mutable bool stale = true;
};

}  // namespace cc
