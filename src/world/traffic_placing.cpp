/*
 * Picks a lane and a distance from the camera for a traffic car, puts it there, and hides it again
 * if it overlaps another vehicle. The ordinary path draws lanes at random, while the pit exit and
 * the fire wheel take them in turn; both ways move the same cursor, counter. hideIfClipping()
 * comes last on each path, because it tests the car at its new place.
 */
#include "core/game_play_handler.h"
#include "core/layers.h"
#include "core/player_handler.h"
#include "garage/check_point.h"
#include "modes/ai_handler.h"
#include "modes/helicopter.h"
#include "platform/physics/collider.h"
#include "platform/scene/random.h"
#include "world/timed_spawner.h"
#include "world/traffic_car.h"
#include "world/traffic_pooling.h"

namespace cc {
namespace {

constexpr float kParkedBehind = 50;
constexpr int kPitExitSpacing = 50;
constexpr float kFireWheelLeadPerSpeed = 150.f / 280;

bool overlaps(const Collider& box, Ref<Collider> other) {
  // The pool's own list can include the car being tested, so without the root check it would clip
  // with itself.
  if (!other || !other->object()->activeInHierarchy() || other->object()->root() == box.object()->root()) return false;
  return box.bounds().contains(other->bounds().closestPoint(box.object()->position()));
}

}  // namespace

bool QJ_TrafficPooling::isOncoming(float x) const {
  return QJ_GamePlayHandler::Instance()->mode == QJ_GamePlayHandler::Mode::TwoWay && x <= 0;
}

int QJ_TrafficPooling::drawOpenLane() {
  counter = Random::range(0, int(lines.size()));
  // The order matters: with four lanes and the helicopter on 3, a draw of 3 becomes 4, wraps to 0,
  // and a closed pit lane then makes it 1.
  if (HeliScript::instance && counter == SpawnPickUps2::HeliLane) ++counter;
  if (counter == int(lines.size())) counter = 0;
  if (CheckPoint::pitLaneClosed && counter == 0) counter = 1;
  if (CheckPointEntr && counter == 1) counter = 2;
  return counter;
}

int QJ_TrafficPooling::nextLaneInTurn() {
  // The last call may have left the cursor one past the end, so it wraps before use.
  counter %= int(lines.size());
  return counter++;
}

void QJ_TrafficPooling::putOnRoad(Car car, int lane, float z) {
  const Ref<Object> root = car->object();
  car->bodyCollider->object()->layer = layers::kTraffic;
  car->currentLine = lane;
  car->wrongTrafficVechicle = isOncoming(lines[lane]) && !CheckPointEntr;
  root->setPosition({lines[lane], root->position().y, z});
  root->setRotation(car->wrongTrafficVechicle ? angleAxis(180, kUp) : kNoRotation);
  root->setActive(true);
}

void QJ_TrafficPooling::ReAlignTraffic(Car car) {
  const int lane = drawOpenLane();
  // On a revive the cars are strung out 20 to 30 metres apart, onward from the zdis that
  // OnRevive() set; otherwise each is measured from the camera.
  if (!CheckPointEntr)
    zdis = Reviving ? zdis + float(Random::range(20, 30)) : referenceZ() + float(Random::range(250, 300));
  putOnRoad(car, lane, CheckPointEntr ? referenceZ() - kParkedBehind : zdis);
  car->object()->sendMessage("OnReAligned");
  hideIfClipping(car);
}

void QJ_TrafficPooling::ReAlignTraffic2(Car car, int index) {
  // Car 0 lands at most 125 metres ahead and car 1 at least 140, so neighbours in the list keep a
  // gap.
  zdis = referenceZ() + float(Random::range(90, 125) + kPitExitSpacing * index);
  putOnRoad(car, nextLaneInTurn(), zdis);
  car->object()->sendMessage("OnReAligned");
  hideIfClipping(car);
}

void QJ_TrafficPooling::ReAlignFireWheelTraffic(Car car) {
  if (CheckPointEntr) return;
  if (CheckPoint::pitLaneClosed && counter % int(lines.size()) == 0) counter = 1;
  // With a FireWheelDistance of 100 and a speed of 280, the car appears 100 + 150 = 250 metres
  // ahead.
  const float lead = float(FireWheelDistance) + QJ_PlayerHandler::instance->speed * kFireWheelLeadPerSpeed;
  putOnRoad(car, nextLaneInTurn(), referenceZ() + lead);
  if (car->wrongTrafficVechicle) car->object()->setActive(false);
  hideIfClipping(car);
}

void QJ_TrafficPooling::hideIfClipping(Car car) {
  // A hidden car stays in the pool, and recycle() tries it again once the camera has left it
  // behind.
  if (CheckIfClipping(*car->triggerCollider)) car->object()->setActive(false);
}

bool QJ_TrafficPooling::CheckIfClipping(const Collider& box) const {
  return CheckIfAIClipping(box) ||
         std::ranges::any_of(_aiCars, [&](const auto& racer) { return overlaps(box, racer->bodyCollider); });
}

Ref<Object> QJ_TrafficPooling::CheckIfAIClipping(const Collider& box) const {
  const auto found =
      std::ranges::find_if(_trafficCars, [&](const Car& car) { return overlaps(box, car->triggerCollider); });
  return found == _trafficCars.end() ? nullptr : (*found)->object();
}

}  // namespace cc
