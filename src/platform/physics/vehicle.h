#pragma once

#include "platform/physics/body.h"
#include "platform/physics/wheel_collider.h"

namespace cc {

// Solves the wheels of one body for one step. Springs and tyres are implicit and iterated together, which keeps them
// steady at long steps without sub-stepping.
class Vehicle {
 public:
  // Looks for the ground under a wheel.
  static void probe(WheelCollider& wheel);

  Vehicle(Body& body, const std::vector<WheelCollider*>& wheels, double step);
  void solve();

 private:
  // One direction in which a wheel pushes the body.
  struct Row {
    btVector3 direction, lever, velocityPerImpulse, spinPerImpulse;
    double inverseMass = 0;
    double impulse = 0;  // so far in this step
  };

  struct Tyre {
    WheelCollider* wheel;
    Row spring, bumpStop, side, forward;
    double spin = 0;  // before the road and the brake act on it
    double brakeImpulse = 0;
    double load = 0;  // the impulse with which it presses on the road
  };

  Row rowAt(const btVector3& point, const btVector3& direction) const;
  double speedAlong(const Row& row) const;
  void setImpulse(Row& row, double impulse);
  double steerAngleOf(const WheelCollider& wheel, double frontAngle) const;
  void addTyre(WheelCollider& wheel, double steerAngle);
  void spinFreely(WheelCollider& wheel) const;
  void level();
  double solveSuspension(Tyre& tyre);
  double mostSideLoad(const Tyre& tyre) const;
  void solveSideways(Tyre& tyre, double load);
  void solveForward(Tyre& tyre, double load);
  void finish(const Tyre& tyre) const;

  Body& body_;
  double step_;
  double staticLoad_;  // newtons on each wheel at rest
  int rearWheels_ = 0;
  bool airborne_ = false;  // with one wheel or more
  btVector3 velocity_, spin_;
  std::vector<Tyre> tyres_;  // those on the ground
};

}  // namespace cc
