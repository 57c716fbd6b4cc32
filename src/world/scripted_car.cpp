/*
 * Drives a car straight ahead after a wait of four seconds, and brakes it while the player is
 * inside its trigger. The trigger methods only set blocked_, and Update turns that into a change
 * of speed.
 */
#include "world/scripted_car.h"

#include "core/tags.h"
#include "platform/physics/collider.h"
#include "platform/scene/random.h"

namespace cc {
namespace {

constexpr float kWaitSeconds = 4;
constexpr float kBrakingRate = 3;
constexpr float kTyreDegreesPerFrame = 20;

}  // namespace

void EenemyCarScript::Start() {
  rate_ = at(values, Random::range(1, 5));
  after(kWaitSeconds, [this] { moving_ = true; });
}

void EenemyCarScript::Update() {
  if (!moving_) return;
  const float frame = Time::deltaTime();
  // Braking uses its own fixed rate, while pulling away uses the one drawn in Start.
  speed_ = blocked_ ? approach(speed_, 0.f, kBrakingRate * frame) : approach(speed_, _speed, rate_ * frame);
  object()->translate(object()->forward() * speed_ * frame);
  // The tyres turn by the same angle each frame whatever the speed, even while the car is held up.
  for (const Ref<Object>& tyre : tyres) tyre->rotate({kTyreDegreesPerFrame, 0, 0});
}

void EenemyCarScript::OnTriggerEnter(Ref<Collider> other) {
  if (other->object()->tag() == tags::kPlayer) blocked_ = true;
}

void EenemyCarScript::OnTriggerExit(Ref<Collider> other) {
  // A collider that is gone counts as the player leaving, or the car could stay blocked for good.
  if (!other || other->object()->tag() == tags::kPlayer) blocked_ = false;
}

}  // namespace cc
