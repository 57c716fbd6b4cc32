#pragma once

#include "platform/scene/object.h"
#include "platform/scene/scenes.h"

namespace cc {

class QJ_RoadPooling;

enum class WorldKind { Coast, Countryside, NightCity, Snow, RaceTrack };
enum class Markings { OneWay, TwoWay };

// All that is seen of a world but its cars: road, scenery, sky, weather and Atmosphere. It has no colliders.
struct WorldModel {
  Ref<Object> root;
  Ref<QJ_RoadPooling> roadPooling;  // the race track stays when this object is switched off
};

LoadJobs worldJobs(WorldKind kind);
// The race track has markings of its own.
WorldModel buildWorld(WorldKind kind, Markings markings);

}  // namespace cc
