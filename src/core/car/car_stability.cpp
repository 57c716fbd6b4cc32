// The aids that keep the car flat and pointing where it is steered.

#include "core/car/car_controller.h"
#include "core/car/wheel.h"
#include "platform/physics/rigidbody.h"

namespace cc {
namespace {

constexpr float kMostVelocityYaw = 45;
constexpr float kMostHelpedSpeed = 10;  // metres per second
constexpr float kSteeringHelpDivisor = 500;
constexpr float kLargestSteadyTurn = 10;  // degrees in one step
constexpr float kLeastAssistedSpeed = 25;
// How much of a crab, the rear wheels steering with the front ones, the steering helper takes for a turn. All of it
// would twist a slow car toward the crossing against its own tyres, which then scrub its speed away; none of it would
// leave the body square to the road while the car slides sideways.
constexpr float kCrabTakenForTurn = 0.5f;

float travelOf(const WheelCollider& wheel) { return wheel.extension() / wheel.suspensionDistance; }

float sidewaysSlipOf(const WVB_WheelCollider& wheel) { return wheel.slip().y; }

}  // namespace

void WVB_CarControllerV3::applyAntiRollBars() {
  applyAntiRollBar(*FrontLeftWheelCollider, *FrontRightWheelCollider, antiRollFrontHorizontal);
  applyAntiRollBar(*RearLeftWheelCollider, *RearRightWheelCollider, antiRollRearHorizontal);
  applyAntiRollBar(*FrontLeftWheelCollider, *RearLeftWheelCollider, antiRollVertical);
  applyAntiRollBar(*FrontRightWheelCollider, *RearRightWheelCollider, antiRollVertical);
}

void WVB_CarControllerV3::applyAntiRollBar(const WVB_WheelCollider& first, const WVB_WheelCollider& second,
                                           float strength) {
  const vec3 force = object()->up() * (travelOf(*first.wheelCollider) - travelOf(*second.wheelCollider)) * strength;
  if (first.isGrounded()) rigid->addForceAtPosition(-force, first.object()->precisePosition());
  if (second.isGrounded()) rigid->addForceAtPosition(force, second.object()->precisePosition());
}

// Twists the car by the difference between where it is steered and where it is turning.
void WVB_CarControllerV3::helpSteering() {
  if (!std::ranges::all_of(allWheelColliders, [](const auto& wheel) { return wheel->isGrounded(); })) return;
  const float forward = forwardVelocity();
  const float turning = glm::degrees(rigid->angularVelocity.y) * std::clamp(forward, -1.f, 1.f);
  velocityYaw =
      approach(velocityYaw, std::clamp(turning / 3, -kMostVelocityYaw, kMostVelocityYaw), 20 * Time::deltaTime());

  const float crab = RearLeftWheelCollider->wheelCollider->steerAngle;
  const float steered = FrontLeftWheelCollider->wheelCollider->steerAngle - (1 - kCrabTakenForTurn) * crab;
  const float lag =
      std::copysign(angleBetween(angleAxis(steered, kUp), angleAxis(velocityYaw, kUp)), steered - velocityYaw);
  const float twist = steerHelperAngularVelStrength * lag * std::clamp(forward, -kMostHelpedSpeed, kMostHelpedSpeed);
  rigid->addRelativeTorque(kUp * twist / kSteeringHelpDivisor, ForceMode::VelocityChange);
  turnVelocityWithYaw();
}

void WVB_CarControllerV3::turnVelocityWithYaw() {
  const float yaw = object()->eulerAngles().y;
  const float turn = deltaAngle(std::exchange(oldRotation, yaw), yaw);
  if (std::abs(turn) >= kLargestSteadyTurn) return;
  rigid->velocity = angleAxis(turn * steerHelperLinearVelStrength / 2, kUp) * rigid->velocity;
}

// Front wheels that steer against a slide give up grip, the more the faster the car turns.
void WVB_CarControllerV3::helpTraction() {
  const vec3 up = object()->up();
  const vec3 heading = normalizedOrZero(rigid->velocity - up * glm::dot(rigid->velocity, up));
  const float slide = -glm::dot(glm::cross(object()->forward(), heading), up);
  const float loosened = 1 - clamp01(tractionHelperStrength * std::abs(rigid->angularVelocity.y));
  for (const Ref<WVB_WheelCollider>& wheel : {FrontLeftWheelCollider, FrontRightWheelCollider}) {
    wheel->tractionHelpedSidewaysStiffness = slide * wheel->wheelCollider->steerAngle < 0 ? loosened : 1;
  }
}

void WVB_CarControllerV3::watchSlip() {
  frontSlip = sidewaysSlipOf(*FrontLeftWheelCollider) + sidewaysSlipOf(*FrontRightWheelCollider);
  rearSlip = sidewaysSlipOf(*RearLeftWheelCollider) + sidewaysSlipOf(*RearRightWheelCollider);
  overSteering = std::abs(frontSlip) >= ESPThreshold;
  underSteering = std::abs(rearSlip) >= ESPThreshold;
  ESPAct = overSteering || underSteering;
}

void WVB_CarControllerV3::assistBraking() {
  if (!onHighway() || speed <= kLeastAssistedSpeed) return;
  rigid->addForce(-kForward * (2 * brakeInput * highwayBrakingHelper), ForceMode::Acceleration);
}

}  // namespace cc
