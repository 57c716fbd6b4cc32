/*
 * Adds three separate effects to the drag race: a part that shakes with the engine, reflections
 * that turn over the paint, and a camera point that turns to a near opponent. The first two work
 * only in the racing stage and read the car among their parents; the third finds the opponent by
 * tag.
 */
#include "modes/drag/drag_effects.h"

#include "core/car/car_controller.h"
#include "core/tags.h"
#include "modes/drag_race.h"
#include "platform/scene/random.h"
#include "world/object_shake.h"

namespace cc {
namespace {

constexpr float kSweepSpeedPerGear = 50;
constexpr float kSweepChange = 6;  // per second
constexpr float kCreepBelow = 25;
constexpr float kCreepChange = 0.75f;
constexpr float kDegreesPerSweep = 1.5f;
constexpr float kWatchedWithin = 9;

bool racing() { return DragRace::RaceStarted == DragRace::kRacing; }

}  // namespace

void ObjectShake::Start() {
  car_ = object()->getInParent<WVB_CarControllerV3>();
  restPosition_ = object()->localPosition();
  restRotation_ = object()->localRotation();
}

void ObjectShake::Update() {
  if (!racing() || Time::timeScale() <= 0.5f) return;
  // At full revs the default intensity of 0.3 gives a shake of 0.15. Each jolt starts from the
  // stored rest pose, so the part does not drift away.
  const float shake = shake_intensity * car_->engineRPM / car_->maxEngineRPM / 2;
  if (shake <= 0) return;
  object()->setLocalPosition(restPosition_ + Random::insideUnitSphere() * shake);
  object()->setLocalRotation(joltedRotation(restRotation_, shake));
}

void SetRotation::Start() { car_ = object()->getInParent<WVB_CarControllerV3>(); }

void SetRotation::LateUpdate() {
  if (!racing()) return;
  const float frame = Time::deltaTime();
  // With six gears, a sweep still under 25 when gear 4 is reached gains only 0.75 per second
  // instead of 6.
  const bool creeps = speed_ < kCreepBelow && car_->currentGear >= car_->totalGears - 2;
  const float target = kSweepSpeedPerGear * float(car_->currentGear + 1);
  speed_ = moveTowards(speed_, target, (creeps ? kCreepChange : kSweepChange) * frame);
  racingSeconds_ += frame;
  // The angle is worked out from the whole racing time: speed 20 after 10 seconds gives 300
  // degrees.
  paint->set("_Rotation", glm::mat4_cast(angleAxis(speed_ * kDegreesPerSweep * racingSeconds_, kUp)));
}

void lookat::Start() {
  after(0.5f, [this] { enemy_ = findWithTag(tags::kEnemy); });
}

void lookat::LateUpdate() {
  if (enemy_ && glm::distance(enemy_->position(), object()->root()->position()) < kWatchedWithin) {
    object()->lookAt(enemy_->precisePosition());
  }
}

}  // namespace cc
