#pragma once

#include <cstdlib>

namespace cc {

// The soak tests run briefly with all the others, and at length under tools/soak.
template <class T>
T soakSize(T brief, T full) {
  return std::getenv("CLOSECALL_FULL_SOAK") ? full : brief;
}

}  // namespace cc
