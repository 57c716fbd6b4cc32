/*
 * Tilts and slides the bodywork on three damped springs, for pitch, roll and slide. FixedUpdate
 * turns the velocity change since the last physics step into an acceleration in the car's frame.
 * Update feeds that to swing for each spring and writes the results to this object's local pose,
 * reusing the last acceleration in frames that fall between two physics steps.
 */
#include "core/car/chassis.h"

#include "core/game_mode.h"
#include "platform/physics/rigidbody.h"

namespace cc {
namespace {

struct Joint {
  float limit;  // degrees of lean, and centimetres of slide
  float spring;
  float damper;
};

constexpr Joint kRoadJoint{1, 600, 10};
constexpr Joint kDragJoint{5, 300, 7.5f};
constexpr float kSprungMass = 2;
constexpr float kFrictionDamping = 16;
constexpr float kLoadPerAcceleration = 70;
constexpr float kMostAcceleration = 30;  // a crash or a revive is felt no harder than this
constexpr float kLongestSwing = 0.01f;   // seconds
constexpr float kMetresPerCentimetre = 0.01f;

}  // namespace

void WVB_Chassis::Start() {
  DragRaceJoint = isGameMode(GameMode::Drag);
  rigid_ = object()->getInParent<Rigidbody>();
  restPosition_ = object()->localPosition();
  lastVelocity_ = rigid_->velocity;
}

void WVB_Chassis::FixedUpdate() {
  if (!rigid_) return;
  // std::exchange hands back the old velocity while storing the new one, so the next step measures
  // from here.
  const vec3 change = rigid_->velocity - std::exchange(lastVelocity_, rigid_->velocity);
  const vec3 acceleration = rigid_->object()->inverseTransformDirection(change) / Time::deltaTime();
  acceleration_ = glm::clamp(acceleration, -kMostAcceleration, kMostAcceleration);
}

void WVB_Chassis::Update() {
  // Speeding up throws the bodywork backward, hence the minus. A lock only removes the load: the
  // springs still run and bring pitch and slide back to rest.
  const float backward = locked_ ? 0 : -acceleration_.z;
  swing(pitch_, backward);
  swing(slide_, backward);
  swing(roll_, acceleration_.x);
  object()->setLocalEulerAngles({pitch_.value, 0, roll_.value});
  object()->setLocalPosition(restPosition_ + kForward * slide_.value * kMetresPerCentimetre);
}

void WVB_Chassis::swing(Spring& spring, float acceleration) const {
  const Joint& joint = DragRaceJoint ? kDragJoint : kRoadJoint;
  // A long frame is cut up because springs this stiff would swing ever wider if it were taken
  // whole. A frame of 0.025 s runs as 0.01, 0.01 and 0.005.
  for (float left = Time::deltaTime(); left > 0; left -= kLongestSwing) {
    const float seconds = std::min(left, kLongestSwing);
    const float force = acceleration * kLoadPerAcceleration - joint.spring * spring.value -
                        (joint.damper + kFrictionDamping) * spring.rate;
    spring.rate += force / kSprungMass * seconds;
    const float free = spring.value + spring.rate * seconds;
    spring.value = std::clamp(free, -joint.limit, joint.limit);
    // At the stop the rate is dropped, so the bodywork can come back as soon as the load falls. On
    // the road joint an acceleration of 10 loads 700 against 600 at the limit of 1, and holds it
    // there.
    if (spring.value != free) spring.rate = 0;
  }
}

}  // namespace cc
