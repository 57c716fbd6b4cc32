/*
 * Drives a traffic car by its rigid body: it keeps a gap to the car ahead, changes lanes with its
 * signals on, and is replaced by a wreck when smashed. A trigger box in front feeds distance, from
 * which drive works out the speed and the brake flag. changeLanes turns changingLines into a
 * steering angle that drive follows in the next fixed step; on a two-way road there is no
 * steering. OnReAligned clears this state so that the car can start afresh.
 */
#include "world/traffic_car.h"

#include "core/game_play_handler.h"
#include "core/layers.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "garage/check_point.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/scene/random.h"
#include "world/traffic_pooling.h"

namespace cc {
namespace {

constexpr float kEnginePitch = 1.5f;
constexpr float kStandingGap = 10;
constexpr float kGapToFullSpeed = 50;
constexpr float kBrakingGap = 50;
constexpr float kResponseRate = 3;
constexpr float kSpinDampingRate = 10;
constexpr float kLaneReached = 0.5f;
constexpr float kLaneChangeYaw = 5;
constexpr float kSharpLaneChangeYaw = 8.5f;
constexpr unsigned kFlatOnRoad = freeze::kPositionY | freeze::kRotationX | freeze::kRotationZ;

bool onTwoWayRoad() { return QJ_GamePlayHandler::Instance()->mode == QJ_GamePlayHandler::Mode::TwoWay; }

}  // namespace

// Sits on the look-ahead box, so that it hears of that box alone and not of the body, which is a trigger at times.
class TrafficGapSensor : public Component {
 public:
  Ref<QJ_TrafficCar> car;

 private:
  void OnTriggerStay(Ref<Collider> other) override {
    // Triggers are skipped, so a car whose body has become a trigger no longer holds up the one
    // behind it.
    if (other->isTrigger || other->object()->layer != layers::kTraffic) return;
    ahead_ = other;
    car->distance = glm::distance(car->object()->position(), other->object()->position());
  }

  void FixedUpdate() override {
    // The car ahead may stop counting without leaving the box: it turns into a trigger, or changes layer.
    if (!std::exchange(ahead_, {})) car->distance = QJ_TrafficCar::kOpenRoad;
  }

  // Filled by a contact and emptied in each fixed step, so a measured gap lasts only as long as
  // contacts keep coming.
  Ref<Collider> ahead_;
};

QJ_TrafficCar::QJ_TrafficCar() {
  registerCall("OnReAligned", &QJ_TrafficCar::OnReAligned);
  registerCall("ChangeLines", &QJ_TrafficCar::ChangeLines);
}

void QJ_TrafficCar::Awake() {
  using Daylight = QJ_GamePlayHandler::DayOrNight;
  const Daylight daylight = QJ_GamePlayHandler::Instance()->dayOrNight;
  headlightsOn = daylight == Daylight::Night || daylight == Daylight::Rainy;
  inCrashLevel = saved::crashScene.get() == 1;
  isDestructable = inCrashLevel && CrashStats::targetOf(carType) > 0;

  rigid = get<Rigidbody>();
  rigid->drag = 1;
  rigid->angularDrag = 4;
  rigid->maxAngularVelocity = 2.5f;
  rigid->constraints = kFlatOnRoad | freeze::kPositionX | (onTwoWayRoad() ? freeze::kRotationY : freeze::kNone);
  // This must come before makeTriggerVolume, or the look-ahead box would be moved to the traffic
  // layer along with the body parts.
  for (const auto& collider : object()->getAllInChildren<Collider>()) collider->object()->layer = layers::kTraffic;
  makeTriggerVolume();

  const auto engine = newAudioSource(
      object(),
      {.name = "Engine Sound", .clip = engineSound, .minDistance = 2, .maxDistance = 5, .loop = true, .playNow = true});
  engine->pitch = kEnginePitch;
  engine->playOnEnable = true;
}

void QJ_TrafficCar::makeTriggerVolume() {
  assemble([&] {
    const auto volume =
        object()->addChild("TriggerVolume", bodyCollider->object()->localPosition() + bodyCollider->center);
    volume->layer = layers::kLookAhead;
    triggerCollider = volume->add<Collider>();
    triggerCollider->isTrigger = true;
    // The box is twice the body's length and shifted forward by half of it. For a body 4 long it
    // reaches from the rear end, at -2, to 6, which is 4 beyond the front.
    triggerCollider->size = bodyCollider->size * vec3(1, 1, 2);
    triggerCollider->center = {0, 0, bodyCollider->size.z / 2};
    volume->add<TrafficGapSensor>()->car = this;
  });
}

void QJ_TrafficCar::OnEnable() { listen(QJ_PlayerHandler::OnWreck, &QJ_TrafficCar::OnWrecked); }

void QJ_TrafficCar::Update() {
  // In the crash level the cars that count as targets are triggers throughout; elsewhere all cars
  // turn into triggers while the fire boost is on.
  bodyCollider->isTrigger = inCrashLevel ? isDestructable : *FireBoostOn;
  runSignals();
  runLamps();
  spinWheels();
  checkFlash();
}

void QJ_TrafficCar::FixedUpdate() {
  drive();
  if (!onTwoWayRoad()) changeLanes();
}

void QJ_TrafficCar::drive() {
  const float step = Time::deltaTime();
  const float topSpeed = currentLine % 2 == 0 ? maximumSpeed : maximumSpeed02;
  // A gap of 10 or less stops the car, 35 gives (35 - 10) / 50, half its top speed, and 60 or more
  // gives all of it.
  desiredSpeed = topSpeed * clamp01((distance - kStandingGap) / kGapToFullSpeed);
  brakingOn = distance < kBrakingGap;
  if (!onTwoWayRoad() && object()->rotation() != steeringAngle) {
    // Slerp only closes in on the angle, so once the difference measures as zero the exact value
    // is set, and the test above stops matching.
    const bool arrived = angleBetween(object()->rotation(), steeringAngle) == 0;
    object()->setRotation(arrived ? steeringAngle : slerp(object()->rotation(), steeringAngle, kResponseRate * step));
  }
  rigid->velocity = slerp(rigid->velocity, object()->forward() * desiredSpeed, kResponseRate * step);
  rigid->angularVelocity = approach(rigid->angularVelocity, vec3(0), kSpinDampingRate * step);
}

void QJ_TrafficCar::changeLanes() {
  if (changingLines == ChangingLines::Straight) {
    steeringAngle = kNoRotation;
  } else {
    steerToward(changingLines == ChangingLines::Right ? 1 : -1);
  }
  // Set after steerToward, so it sees the signal of this same step: x is freed as the car begins
  // to move over and locked again on arrival.
  rigid->constraints = kFlatOnRoad | (signalsOn == SignalsOn::Off ? freeze::kPositionX : freeze::kNone);
}

// A target outside the road cancels the change. Multiplying by side makes one test serve both
// directions: with the lane at 3 a car going right arrives at 2.5, and with the lane at -3 a car
// going left arrives at -2.5.
void QJ_TrafficCar::steerToward(int side) {
  const auto& lanes = QJ_TrafficPooling::Instance()->lines;
  const int target = currentLine + side;
  if (target < 0 || target >= int(lanes.size())) {
    changingLines = ChangingLines::Straight;
  } else if ((lanes[target] - object()->position().x) * float(side) <= kLaneReached) {
    signalsOn = SignalsOn::Off;
    changingLines = ChangingLines::Straight;
    currentLine = target;
    HeliSwitch = false;
  } else if (side > 0 || !CheckPoint::pitLaneClosed) {
    steeringAngle = angleAxis(float(side) * (HeliSwitch ? kSharpLaneChangeYaw : kLaneChangeYaw), kUp);
    signalsOn = side > 0 ? SignalsOn::Right : SignalsOn::Left;
  }
}

void QJ_TrafficCar::ChangeLines() {
  // A change under way is left to finish, as a new direction would pick another target from the
  // same currentLine.
  if (changingLines != ChangingLines::Straight) return;
  changingLines = Random::range(0, 2) == 0 ? ChangingLines::Left : ChangingLines::Right;
}

void QJ_TrafficCar::OnReAligned() {
  rigid->velocity = rigid->angularVelocity = vec3(0);
  signalsOn = SignalsOn::Off;
  changingLines = ChangingLines::Straight;
  // Without this the car could start by braking for one that was near its former place.
  distance = kOpenRoad;
}

void QJ_TrafficCar::OnWrecked(Ref<Object> smashed, bool) {
  // Every enabled car hears of each wreck, so it must check that the smashed part is its own
  // direct child.
  if (smashed->parent() != object()) return;
  instantiate(wreckCarMesh, object()->position(), object()->rotation());
  // The car is switched off, not destroyed, so it can be used again.
  object()->setActive(false);
}

}  // namespace cc
