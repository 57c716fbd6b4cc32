/*
 * Handles a traffic car's bumps and the closed-lane triggers it enters. A bump sets a car's
 * velocity to the player's speed at once, while a trigger only writes a request into
 * QJ_TrafficCar's fields and, for the pit lane, a shared flag.
 */
#include "world/traffic_collision_detection.h"

#include "core/layers.h"
#include "core/player_handler.h"
#include "core/tags.h"
#include "garage/check_point.h"
#include "platform/physics/physics.h"
#include "world/traffic_car.h"

namespace cc {
namespace {

constexpr float kRearEndAngle = 160;

}  // namespace

void QJ_TrafficCarCollisionDetection::OnCollisionEnter(const Collision& collision) {
  const Ref<Object> other = collision.collider->object();
  if (other->layer != layers::kTraffic || !QJ_PlayerHandler::instance || collision.contacts.empty()) return;
  const vec3 shove = kForward * QJ_PlayerHandler::instance->speed;
  // A normal within 20 degrees of straight back counts as a hit from behind; a side scrape, near
  // 90, doesn't shove the other car.
  if (angleBetween(collision.contacts.front().normal, kForward) >= kRearEndAngle) {
    collision.collider->body()->velocity = shove;
  }
  const auto car = get<QJ_TrafficCar>();
  if (CheckPoint::pitLaneClosed && car->currentLine == 1 && other->root()->layer == layers::kTraffic) {
    car->rigid->velocity = shove;
  }
}

void QJ_TrafficCarCollisionDetection::OnTriggerEnter(Ref<Collider> other) {
  using ChangingLines = QJ_TrafficCar::ChangingLines;
  const auto car = get<QJ_TrafficCar>();
  if (other->object()->tag() == tags::kLaneClosed) {
    // drawOpenLane() reads this shared flag and turns a draw of lane 0 into lane 1.
    CheckPoint::pitLaneClosed = true;
    if (car->currentLine == 0) car->changingLines = ChangingLines::Right;
  } else if (other->object()->tag() == tags::kHeliLaneClosed) {
    car->HeliSwitch = true;
    // Lanes 0 and 1 go right and the others left, so no car is sent over the road's edge.
    car->changingLines = car->currentLine <= 1 ? ChangingLines::Right : ChangingLines::Left;
  }
}

}  // namespace cc
