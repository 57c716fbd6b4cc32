/*
 * Works out how the wheels of one body push it during a step. The ground must be probed before
 * construction, because the constructor sorts wheels by the hit that the probe left: those on the
 * ground become tyres, the others spin freely. Solving passes over the tyres repeatedly, and each
 * impulse at once alters a working copy of the body's velocities, so that every wheel answers to
 * what the others have done. The body itself gets the result at the end.
 */
#include "platform/physics/vehicle.h"

#include "platform/physics/physics_world.h"

namespace cc {
namespace {

constexpr int kPasses = 16;
constexpr double kProbeHeight = 1;  // at speed a ramp rises past the hub within one step
// Keeps the divisions finite where frozen axes leave a push nothing to move.
constexpr double kLeastInverseMass = 1e-9;
constexpr double kBumpPushSpeed = 0.5;
constexpr double kMostLoad = 2;  // times the static load, as far as grip goes
constexpr double kRollingTorque = 10;
constexpr double kMostYawSteering = 30;
constexpr double kLevellingRate = 1.2;  // these two per second
constexpr double kAirGrip = 10;
// Unchecked wheelspin would run off the end of the torque curve and make the gearbox hunt.
constexpr double kSlipAllowance = 1;  // metres per second
constexpr double kSlipShare = 0.05;   // of the ground speed
constexpr double kSlipReferenceSpeed = 4;

double within(double value, double limit) { return std::clamp(value, -limit, limit); }

}  // namespace

void Vehicle::probe(WheelCollider& wheel) {
  const Object& object = *wheel.object();
  const btVector3 up = toBullet(object.up());
  const btVector3 origin = toBullet(object.precisePosition()) + up * kProbeHeight;
  const double toTyre = kProbeHeight + wheel.radius;
  // With a radius of 0.34 and 0.04 of travel the ray is 1.38 long. Ground at 1.36 gives a reach of
  // 0.02, and ground at 1.30 gives -0.04: the tyre is pressed in.
  const auto ground = physicsWorld().findGround(origin, -up, toTyre + wheel.suspensionDistance, object.layer);
  if (!ground) {
    wheel.hit_.reset();
    wheel.reach_ = wheel.suspensionDistance;
    return;
  }
  // A hit that lasts is updated in place, so its slips stay readable until the solver renews them.
  if (!wheel.hit_) wheel.hit_ = WheelHit{};
  wheel.hit_->collider = ground->collider;
  wheel.hit_->point = fromBullet(origin - up * ground->crossing.distance);
  wheel.hit_->normal = fromBullet(ground->crossing.normal);
  wheel.reach_ = float(ground->crossing.distance - toTyre);
}

Vehicle::Vehicle(Body& body, const std::vector<WheelCollider*>& wheels, double step)
    : body_(body),
      step_(step),
      staticLoad_(body.fields.mass * kGravity / double(wheels.size())),
      velocity_(body.bullet.getLinearVelocity()),
      spin_(body.bullet.getAngularVelocity()) {
  // The first wheel without yaw steering stands for the front; rear wheels follow its angle while
  // the yaw is frozen.
  const auto front = std::ranges::find(wheels, 0.f, &WheelCollider::yawSteering);
  const double frontAngle = front == wheels.end() ? 0 : (*front)->steerAngle;
  tyres_.reserve(wheels.size());
  for (WheelCollider* wheel : wheels) {
    rearWheels_ += wheel->yawSteering != 0;
    // One infinite or NaN input spoils the sum, so a single test keeps such a wheel from spreading
    // it to the body.
    if (!std::isfinite(wheel->motorTorque + wheel->brakeTorque + wheel->steerAngle + frontAngle)) continue;
    if (!body.isMovable()) {
      wheel->spin_ = 0;
      if (wheel->hit_) wheel->hit_->forwardSlip = wheel->hit_->sidewaysSlip = 0;
    } else if (wheel->hit_) {
      addTyre(*wheel, steerAngleOf(*wheel, frontAngle));
    } else {
      spinFreely(*wheel);
      airborne_ = true;
    }
  }
}

double Vehicle::steerAngleOf(const WheelCollider& wheel, double frontAngle) const {
  if (wheel.yawSteering == 0) return wheel.steerAngle;
  if (body_.fields.constraints & freeze::kRotationY) return frontAngle;
  const btVector3 heading = body_.bullet.getWorldTransform().getBasis().getColumn(2);
  // With a yaw steering of 2, a yaw of 10 degrees steers by 20. The limit applies before the
  // wheel's own angle is added.
  const double againstYaw =
      within(wheel.yawSteering * btDegrees(std::atan2(heading.x(), heading.z())), kMostYawSteering);
  return againstYaw + wheel.steerAngle;
}

void Vehicle::addTyre(WheelCollider& wheel, double steerAngle) {
  const btMatrix3x3& basis = body_.bullet.getWorldTransform().getBasis();
  const btVector3 normal = toBullet(wheel.hit_->normal);
  // The axle turns about the body's up axis; crossing it with the ground's normal lays the forward
  // direction along the slope.
  const btVector3 axle = basis.getColumn(0).rotate(basis.getColumn(1), btRadians(steerAngle));
  const btVector3 forward = axle.cross(normal).safeNormalize();
  const btVector3 contact = toBullet(wheel.hit_->point);
  // Grip acts above the contact, which shortens its tipping lever while the centre of mass lies
  // higher.
  const btVector3 forcePoint = contact + basis.getColumn(1) * wheel.forceAppPointDistance;
  const Row upward = rowAt(contact, normal);
  tyres_.push_back({&wheel, upward, upward, rowAt(forcePoint, normal.cross(forward)), rowAt(forcePoint, forward),
                    wheel.spin_ + wheel.motorTorque * step_ / wheel.wheelInertia});
}

// In the air a driven wheel keeps pace with the body, ready for the landing.
void Vehicle::spinFreely(WheelCollider& wheel) const {
  const double driven = wheel.spin_ + wheel.motorTorque * step_ / wheel.wheelInertia;
  // The brake takes away at most the whole spin, so it can stop the wheel but not reverse it.
  const double braked = driven - within(driven, (wheel.brakeTorque + kRollingTorque) * step_ / wheel.wheelInertia);
  // At 20 metres per second the rim may reach 22.
  wheel.spin_ = float(within(braked, (velocity_.length() * (1 + kSlipShare) + kSlipAllowance) / wheel.radius));
}

Vehicle::Row Vehicle::rowAt(const btVector3& point, const btVector3& direction) const {
  const btRigidBody& bullet = body_.bullet;
  Row row{direction, (point - body_.center()).cross(direction)};
  // Works out once what a unit of impulse does to the body. The factors drop frozen axes, and the
  // inverse mass is the speed gained along the row at that point.
  row.velocityPerImpulse = direction * bullet.getLinearFactor() * bullet.getInvMass();
  row.spinPerImpulse =
      (bullet.getInvInertiaTensorWorld() * (row.lever * bullet.getAngularFactor())) * bullet.getAngularFactor();
  row.inverseMass =
      std::max(direction.dot(row.velocityPerImpulse) + row.lever.dot(row.spinPerImpulse), kLeastInverseMass);
  return row;
}

double Vehicle::speedAlong(const Row& row) const { return velocity_.dot(row.direction) + spin_.dot(row.lever); }

void Vehicle::setImpulse(Row& row, double impulse) {
  // Takes the row's new total, not an addition: going from 100 to 80 applies -20. Later passes can
  // thus take back what earlier ones gave too much of.
  const double change = impulse - std::exchange(row.impulse, impulse);
  velocity_ += row.velocityPerImpulse * change;
  spin_ += row.spinPerImpulse * change;
}

// With a wheel off the ground the body is eased toward level, so that a jump ends on all four.
void Vehicle::level() {
  const btVector3 up(0, 1, 0);
  // The cross product is the axis that tips the body upright, and shrinks as it levels. It has no
  // vertical part, so yaw is eased away too.
  const btVector3 wanted = body_.bullet.getWorldTransform().getBasis().getColumn(1).cross(up) * kLevellingRate;
  spin_ = spin_.lerp(wanted, std::min(kAirGrip * step_, 1.0)) * body_.bullet.getAngularFactor();
}

void Vehicle::solve() {
  if (airborne_) level();
  for (int pass = 0; pass < kPasses; ++pass) {
    // The order alternates, or the car would pull toward the wheel that goes first.
    for (size_t i = 0; i < tyres_.size(); ++i) {
      Tyre& tyre = tyres_[pass % 2 ? tyres_.size() - 1 - i : i];
      // The suspension goes first, because its load limits the grip in both directions.
      tyre.load = solveSuspension(tyre);
      solveSideways(tyre, std::min(tyre.load, mostSideLoad(tyre)));
      solveForward(tyre, tyre.load);
    }
  }
  // Needs the settled velocities, so it waits until all passes are done.
  for (const Tyre& tyre : tyres_) finish(tyre);
  body_.bullet.setLinearVelocity(velocity_);
  body_.bullet.setAngularVelocity(spin_);
}

// A front tyre that outgripped the rear ones would spin the car whenever it dives or lands on its nose.
double Vehicle::mostSideLoad(const Tyre& tyre) const {
  // Rear wheels in the air count with no load: if one of two carries 60 and the other is airborne,
  // a front tyre gets at most 30.
  if (tyre.wheel->yawSteering != 0 || rearWheels_ == 0) return tyre.load;
  double rearLoad = 0;
  for (const Tyre& other : tyres_) rearLoad += other.wheel->yawSteering != 0 ? other.load : 0;
  return rearLoad / rearWheels_;
}

// Answers the impulse with which the tyre presses on the road.
double Vehicle::solveSuspension(Tyre& tyre) {
  const WheelCollider& wheel = *tyre.wheel;
  Row& spring = tyre.spring;
  // The impulse lost per unit of speed, through the damper and through the travel that the speed
  // uses up within the step.
  const double give = step_ * (wheel.damper + wheel.spring * step_);
  // At mid-travel the spring carries just the static load. Compressed 0.01 further, at 120000 per
  // metre, it adds 1200 newtons.
  const double push = step_ * (staticLoad_ + wheel.spring * (wheel.suspensionDistance / 2 - wheel.extension()));
  const double missing = push - give * speedAlong(spring) - spring.impulse;
  // The divisor allows for the speed that the impulse itself changes, which keeps a stiff spring
  // from overshooting. The total stays at zero or above, since the ground cannot pull.
  setImpulse(spring, std::max(0.0, spring.impulse + missing / (1 + give * spring.inverseMass)));

  Row& stop = tyre.bumpStop;
  // With 0.02 of travel left and a step of 0.02, the body may still close in at 1 metre per
  // second. Once pressed in, it is pushed out at no more than kBumpPushSpeed.
  const double leastSpeed = std::min(-wheel.reach_ / step_, kBumpPushSpeed);
  setImpulse(stop, std::max(0.0, stop.impulse + (leastSpeed - speedAlong(stop)) / stop.inverseMass));
  // The cap holds for grip alone; the body has already received the full impulse.
  return std::min(spring.impulse + stop.impulse, kMostLoad * staticLoad_ * step_);
}

void Vehicle::solveSideways(Tyre& tyre, double load) {
  const WheelCollider& wheel = *tyre.wheel;
  Row& side = tyre.side;
  // The wheel's share of the mass times a rate gives the impulse per unit of sliding speed, solved
  // implicitly like the spring.
  const double grip = staticLoad_ / kGravity * wheel.sideRate * wheel.sidewaysStiffness * step_;
  const double missing = -grip * speedAlong(side) - side.impulse;
  setImpulse(side, within(side.impulse + missing / (1 + grip * side.inverseMass), wheel.sidewaysFriction * load));
}

void Vehicle::solveForward(Tyre& tyre, double load) {
  const WheelCollider& wheel = *tyre.wheel;
  Row& row = tyre.forward;
  const double radius = wheel.radius;
  const double inertia = wheel.wheelInertia;
  // The speed without this tyre's own push, so that each pass solves the whole impulse afresh.
  const double groundSpeed = speedAlong(row) - row.impulse * row.inverseMass;
  const double mostGrip = wheel.forwardFriction * load;
  const double mostBrake = (wheel.brakeTorque + kRollingTorque) * step_;

  // First suppose that the brake holds the wheel still; if it cannot, the wheel rolls against the whole brake.
  double impulse = within(-groundSpeed / row.inverseMass, mostGrip);
  // What the brake must supply to leave the wheel at rest, given its spin and the road's pull.
  tyre.brakeImpulse = impulse * radius - tyre.spin * inertia;
  if (std::abs(tyre.brakeImpulse) > mostBrake) {
    tyre.brakeImpulse = std::copysign(mostBrake, tyre.brakeImpulse);
    const double slip = (tyre.spin + tyre.brakeImpulse / inertia) * radius - groundSpeed;
    // The impulse that would make rim and road speed equal, counting both the body's and the
    // wheel's response, as far as grip allows.
    impulse = within(slip / (row.inverseMass + radius * radius / inertia), mostGrip);
  }
  setImpulse(row, impulse);
}

void Vehicle::finish(const Tyre& tyre) const {
  WheelCollider& wheel = *tyre.wheel;
  const double groundSpeed = speedAlong(tyre.forward);
  const double spin = tyre.spin + (tyre.brakeImpulse - tyre.forward.impulse * wheel.radius) / wheel.wheelInertia;
  double slip = spin * wheel.radius - groundSpeed;
  // Limits slip in the direction of the motor alone, so a wheel locked by the brake still shows
  // its full slide.
  if (slip * wheel.motorTorque > 0) slip = within(slip, kSlipAllowance + kSlipShare * std::abs(groundSpeed));
  wheel.spin_ = float((groundSpeed + slip) / wheel.radius);

  // The floor avoids dividing by almost nothing near standstill: a slip of 1 there reads 0.25.
  const double reference = std::max(std::abs(groundSpeed), kSlipReferenceSpeed);
  wheel.hit_->forwardSlip = float(slip / reference);
  wheel.hit_->sidewaysSlip = float(speedAlong(tyre.side) / reference);
}

}  // namespace cc
