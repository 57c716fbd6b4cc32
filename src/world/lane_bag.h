#pragma once

#include <vector>

#include "platform/base/math.h"

namespace cc {

inline const std::vector<float> kLanes{-5, -1.9f, 1.9f, 5};

// Deals lanes without repetition: each once before any comes again, and never the same twice running.
class LaneBag {
 public:
  explicit LaneBag(std::vector<float> lanes = kLanes) : lanes_(lanes), randomLanes(std::move(lanes)) {}

  float GetLane();
  const std::vector<float>& remaining() const { return randomLanes; }

 private:
  std::vector<float> lanes_;
  std::vector<float> randomLanes;
};

}  // namespace cc
