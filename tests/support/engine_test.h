#pragma once

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace cc {

// A bare engine with no scenes. A test fails on any logged error that it has not taken itself.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 0.025f;

  void SetUp() override { logging::takeErrors(); }

  void TearDown() override {
    engine_.reset();
    for (const std::string& error : logging::takeErrors()) ADD_FAILURE() << error;
  }

  void relaunch(const Engine::Options& options = {}) {
    engine_.reset();
    engine_.emplace(options);
  }

  void runFrames(int count = 1, float frame = kFrame) {
    for (int i = 0; i < count; ++i) engine_->frame(frame);
  }

  void runFor(float seconds, float frame = kFrame) { runFrames(int(std::lround(seconds / frame)), frame); }

 private:
  std::optional<Engine> engine_{std::in_place};
};

}  // namespace cc
