#pragma once

#include "platform/scene/component.h"

namespace cc {

// Removes a balloon once the player has passed it.
class BalloonDestroyer : public Component {
 public:
  void SetPlayerObj(Ref<Object> player) { playerObj = player; }

 private:
  void Update() override {
    if (playerObj && object()->position().z < playerObj->position().z) destroy(object());
  }

  Ref<Object> playerObj;
};

// A balloon swept up and away.
class BalloonPassBy : public Component {
  static constexpr float kRisePerFrame = 1;
  static constexpr float kForwardSpeed = 100;

  void Update() override { object()->translate({0, kRisePerFrame, kForwardSpeed * Time::deltaTime()}); }
};

}  // namespace cc
