#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/bullet_math.h"
#include "platform/physics/rigidbody.h"

namespace cc {

inline constexpr double kGravity = 9.81;

// Keeps a Rigidbody, its object and Bullet's body in agreement.
class Body {
 public:
  explicit Body(Rigidbody& owner);

  Rigidbody& fields;
  btRigidBody bullet{0, nullptr, nullptr};  // its origin is the centre of mass

  // Takes over whatever the game has done to the object's pose. A turn made for the coming step is interpolated.
  enum class Turn { Jump, Smooth };
  void adoptMoves(Turn turn = Turn::Jump);
  void rememberPose() { previous_ = current_; }
  // 0 is the pose before the last step and 1 the true one.
  void show(float fraction);

  // A step: accelerate, then wheels and contacts change Bullet's velocities, then advance.
  void accelerate(double step);
  void noteImpact(double fractionOfStep, double closingSpeed);
  void advance(double step);

  bool isMovable() const { return bullet.getInvMass() > 0; }
  btVector3 center() const { return bullet.getCenterOfMassPosition(); }

 private:
  struct Pose {
    dvec3 position;
    quat rotation;
  };

  struct Impact {
    double fraction = 0;
    double closingSpeed = 0;
    btVector3 velocityBefore{0, 0, 0};
  };

  Pose objectPose() const;
  vec3 inertia();
  void describeToBullet();
  void decayYaw(double step);

  Pose current_, previous_, shown_;
  Impact impact_;
  vec3 inertiaPerKilogram_{0};
};

}  // namespace cc
