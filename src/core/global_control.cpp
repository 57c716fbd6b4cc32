/*
 * Creates the shared component on first request and fills its colour lists with copies of the car
 * table's, so editing them leaves the table unchanged.
 */
#include "core/global_control.h"

#include "core/singleton.h"
#include "garage/car_table.h"

namespace cc {

Ref<QJ_GlobalControl> QJ_GlobalControl::Instance() {
  if (!instance_) instance_ = newObject("GlobalControl")->add<QJ_GlobalControl>();
  return instance_;
}

QJ_GlobalControl::QJ_GlobalControl()
    : carBodyPaints(carTable().paints),
      carNeonPaints(carTable().neonColors),
      windowTintPaints(carTable().windowTints) {}

void QJ_GlobalControl::Awake() { claimInstance(instance_, this); }

}  // namespace cc
