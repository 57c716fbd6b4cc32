#pragma once

#include "core/singleton.h"

namespace cc {

// Counts the time played in this launch.
class GameTime : public Singleton<GameTime> {
 public:
  float tim = 0;  // scaled seconds
  bool paused = false;

 private:
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { report(); }
  void report() const;
};

}  // namespace cc
