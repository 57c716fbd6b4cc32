#pragma once

#include "platform/tween/tween.h"

namespace cc {

// Flickers its object's size for a moment, then switches it off.
class SinScalling : public Component {
 private:
  void OnEnable() override { Angle = 0; }
  void Update() override;

  float Angle = 0;
};

// Rattles its object every few seconds.
class BoosterBoxAnimator : public Component {
 private:
  void OnEnable() override { startRoutine(rattle()); }
  void OnDisable() override { stopAllRoutines(); }
  Routine rattle();

  Tween rattle_;
};

// Turns clockwise.
class ChallengesRotateEffect : public Component {
 private:
  void FixedUpdate() override;
};

// Faces the way the main camera does.
class BillBoard : public Component {
 private:
  void Update() override;
};

class LookAtPlayerGarage : public Component {
 public:
  Ref<Object> player;

 private:
  void LateUpdate() override;
};

// Glides to a local position when it starts.
class AnimateObject : public Component {
 public:
  float valueX = 0;
  float valueY = 0;

 private:
  void Start() override;
};

}  // namespace cc
