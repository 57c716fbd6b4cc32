#include "core/saved_keys.h"
#include "world/traffic_car.h"
#include "world/traffic_pooling.h"

namespace cc {
namespace {

constexpr int kExtraCars = 6;
constexpr float kExtraCarInterval = 1;
constexpr float kFlushDelay = 5;

}  // namespace

// The pool keeps the cars' shared flag, since it must also change while no car is on the road to hear of it.
void QJ_TrafficPooling::OnFireBoostPicked() {
  QJ_TrafficCar::FireBoostOn = true;
  startRoutine(FireWheelTraffic());
}

void QJ_TrafficPooling::OnFireBoostOff() {
  QJ_TrafficCar::FireBoostOn = false;
  startRoutine(FlushFireWheelCars());
}

Routine QJ_TrafficPooling::FireWheelTraffic() {
  if (saved::FirstTimrPickUp.get() == 0) co_return;
  for (int i = 0; i < std::min(kExtraCars, int(trafficCars.size())); ++i) {
    Car car;
    if (!trafficCars[i].isAI) car = _fireWheelCars.emplace_back(makeHiddenCopy(trafficCars[i])->get<QJ_TrafficCar>());
    co_await RealSeconds(kExtraCarInterval);
    // An earlier fire wheel's flush may have taken it meanwhile.
    if (car) ReAlignFireWheelTraffic(car);
  }
}

Routine QJ_TrafficPooling::FlushFireWheelCars() {
  co_await RealSeconds(kFlushDelay);
  for (const Car& car : std::exchange(_fireWheelCars, {})) destroy(car->object());
}

}  // namespace cc
