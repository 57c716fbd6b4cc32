#pragma once

#include <cstdint>

namespace cc {

// The state behind the Time functions. Only the engine advances it.
struct Clock {
  static constexpr float kLongestFrame = 0.1f;
  static constexpr float kFirstFixedStep = 0.02f;
  // Sums of float frame times fall a hair short of the round figures that the game waits for.
  static constexpr double kTimeSlack = 1e-6;

  float timeScale = 1;
  float fixedStep = kFirstFixedStep;
  int targetFrameRate = 60;

  uint64_t frame = 0;
  float delta = 0;
  float unscaledDelta = 0;
  double time = 0;
  double unscaledTime = 0;
  double sceneLoadTime = 0;
  double unsimulated = 0;  // scaled time that no physics step has covered yet
  bool stepping = false;

  void advance(float seconds);
};

}  // namespace cc
