/*
 * Declares the builder that turns a traffic spec into a vehicle.
 */
#pragma once

#include "platform/scene/object.h"
#include "world/traffic_table.h"

namespace cc {

Ref<Object> buildTrafficVehicle(const TrafficSpec& vehicle);

}  // namespace cc
