#include "garage/pit_marshal.h"

#include "core/player_handler.h"
#include "garage/check_point.h"
#include "platform/physics/collider.h"
#include "world/pick_up.h"
#include "world/traffic_car.h"

namespace cc {
namespace {

constexpr int kFirstOpenLane = 2;

}  // namespace

void PitMarshal::OnEnable() { listen(CheckPoint::checkpointstart, &PitMarshal::clearBay); }

// The traffic pool puts a hidden car back on the road once the player has passed it.
void PitMarshal::OnTriggerStay(Ref<Collider> other) {
  const Ref<QJ_TrafficCar> car = other->object()->getInParent<QJ_TrafficCar>();
  if (!car || other != car->bodyCollider || car->currentLine >= kFirstOpenLane) return;
  if (car->wrongTrafficVechicle || QJ_PlayerHandler::instance->Checkpoint) {
    car->object()->setActive(false);
  } else {
    car->changingLines = QJ_TrafficCar::ChangingLines::Right;
  }
}

// The screen is black. Pick-ups cross to the open lanes, since their spawner may be waiting for them to be passed.
void PitMarshal::clearBay() {
  for (const Ref<PickUpHandler>& pickUp : findComponents<PickUpHandler>()) {
    const vec3 place = object()->inverseTransformPoint(pickUp->object()->precisePosition());
    if (bay.contains(place)) pickUp->object()->translate(kRight * (-2 * place.x));
  }
}

}  // namespace cc
