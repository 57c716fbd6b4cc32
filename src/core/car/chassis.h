#pragma once

#include "platform/scene/component.h"

namespace cc {

class Rigidbody;

// A sprung joint between the car and its bodywork, which leans and sways as the car speeds up, brakes and turns.
// It moves its own object only and never pushes back on the car.
class WVB_Chassis : public Component {
 public:
  bool DragRaceJoint = false;

  // While locked, the bodywork neither pitches nor slides along the car.
  void Locknosmovement() { locked_ = true; }
  void UnLocknosmovement() { locked_ = false; }

 private:
  struct Spring {
    float value = 0;
    float rate = 0;
  };

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void swing(Spring& spring, float acceleration) const;

  Ref<Rigidbody> rigid_;
  vec3 restPosition_{0};
  vec3 lastVelocity_{0};
  vec3 acceleration_{0};  // in the car's frame
  Spring pitch_, roll_, slide_;
  bool locked_ = false;
};

}  // namespace cc
