#pragma once

#include "platform/scene/component.h"

namespace cc {

class Rigidbody;
class WVB_CarControllerV3;

// Works the throttle and the handbrake of a drag car, and the opponent's NOS.
class AutoRace : public Component {
 public:
  static constexpr float kPlayerLaunchGas = 0.45f;
  static constexpr int kLastGentleLevel = 10;  // career opponents up to here leave their NOS alone

  Ref<WVB_CarControllerV3> rc;
  bool Wheeliecar = false;
  Ref<Object> WheelieCOM, OrgCOM;

  AutoRace();

  void applyBoostEnemy();
  void ChangeToWheelieCOM();
  void ChangeToOrgCOM();

 private:
  void Start() override;
  void Update() override;
  float gas() const;

  bool isEnemy = false;  // its one boost is still to be planned
  bool FirstGearShifted = false;
};

// Shoves a drag car off the line.
class ForceApplier : public Component {
 public:
  Ref<Rigidbody> rig;
  Ref<WVB_CarControllerV3> v3;
  float force = 0;  // metres per second gained in a fortieth of a second

 private:
  void Update() override;
};

}  // namespace cc
