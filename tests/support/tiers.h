#pragma once

#include <gtest/gtest.h>

namespace cc {

// The physics step and the frame rate of each device tier, the coarsest first.
struct Tier {
  float step;
  int framesPerSecond;

  float frame() const { return 1 / float(framesPerSecond); }
};

inline void PrintTo(const Tier& tier, std::ostream* out) {
  *out << tier.step << " s steps at " << tier.framesPerSecond << " frames a second";
}

inline const auto kEveryTier = testing::Values(Tier{0.032f, 27}, Tier{0.027f, 27}, Tier{0.024f, 33}, Tier{0.02f, 40});

}  // namespace cc
