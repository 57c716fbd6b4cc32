#pragma once

#include "platform/scene/component.h"

// Small components that bring the scenery to life.
namespace cc {

// Spins its object about y.
class RotationScript : public Component {
 public:
  float speed = 1;  // degrees per frame

 private:
  void Update() override { object()->rotate({0, speed, 0}); }
};

// Turns a windmill's sails.
class WindmillRotation : public Component {
 public:
  static constexpr float kYaw = 25;  // every windmill faces the same wind

 private:
  void Start() override;
  void Update() override;
};

// Drives its rigidbody along the road.
class MoveTrain : public Component {
 public:
  float m_Speed = 0;

 private:
  void Start() override;
  void Update() override;
};

// Scenery that drifts toward the player, the faster the faster they drive.
class RoadsMovement : public Component {
  void OnEnable() override;
  void Update() override;
  void onPitEntered() { inPitLane_ = true; }
  void onPitLeft() { inPitLane_ = false; }

  bool inPitLane_ = false;
};

// Decoration that a low-end device does without.
class autoWvbDisable : public Component {
  void Start() override;
};

}  // namespace cc
